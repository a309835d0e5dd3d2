import QtQuick
import Korvane.Design
import Korvane.Views

// One sentence on where the storage stands, the access and review pills beside it, and the scan's status.
//
// Placed by bindings from the header's width, and as tall as its parts at that width in the pass that gives
// it: the sentence wraps to what the pills leave, and a layout would read its height a pass late.
Item {
    id: header

    required property HomePresenter home

    readonly property bool stacked: width < 620
    // The pills' size, from theirs: a Grid takes its own only once it has placed them.
    readonly property size pillsSize: {
        let across = 0;
        let down = 0;
        let shown = 0;
        for (let index = 0; index < pillRepeater.count; ++index) {
            const pill = pillRepeater.itemAt(index);
            if (!pill)
                continue;
            across = header.stacked ? Math.max(across, pill.implicitWidth) : across + pill.implicitWidth;
            down = header.stacked ? down + pill.implicitHeight : Math.max(down, pill.implicitHeight);
            ++shown;
        }
        const gaps = Math.max(0, shown - 1);
        return Qt.size(across + (header.stacked ? 0 : gaps * pills.columnSpacing),
                       down + (header.stacked ? gaps * pills.rowSpacing : 0));
    }
    readonly property real firstRowHeight: Math.max(headline.height, pillsSize.height)

    implicitHeight: firstRowHeight + 6 + statusText.height

    HomeHeadlineText {
        id: headline
        title: header.home.headlineTitle
        subtitle: header.home.headlineSubtitle
        // It takes what the pills leave, however long the sentence.
        givenWidth: Math.max(0, header.width - (header.pillsSize.width > 0 ? header.pillsSize.width + 12 : 0))
    }
    // Side by side while they fit, else stacked at the trailing edge. A positioner holds them: each scan
    // replaces them, and a layout can still be arranging one that the repeater has just destroyed.
    Grid {
        id: pills
        x: header.width - width
        width: header.pillsSize.width
        columns: header.stacked ? 1 : Math.max(1, pillRepeater.count)
        columnSpacing: 8
        rowSpacing: 6
        horizontalItemAlignment: Grid.AlignRight
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: pillRepeater
            model: header.home.statusPills
            delegate: Pill {
                required property var modelData
                text: modelData.text
                kind: modelData.kind
            }
        }
    }
    KText {
        id: statusText
        y: header.firstRowHeight + 6
        width: header.width
        text: header.home.statusLine
        size: 12
        color: Theme.palette.ink4
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
