import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The head of an insight list: its title and count, the select-all or clear button, and the selection.
Item {
    id: header

    property string title
    property string subtitle
    property string toggleTitle
    property string toggleSymbol
    property bool toggleEnabled
    property string selectionText
    property bool hasSelection
    /// Ctrl+A presses the button.
    property bool selectAllShortcut: false
    signal toggle()

    implicitHeight: layout.implicitHeight + 28

    Shortcut {
        sequence: StandardKey.SelectAll
        enabled: header.selectAllShortcut && header.toggleEnabled && header.visible
        onActivated: header.toggle()
    }

    // Placed by bindings, from the header's width: the button and the selection beside the title where they fit
    // with room for it, else under it. Each text has its width in one pass.
    Item {
        id: layout
        readonly property real actionsWidth: toggleButton.implicitWidth + actions.spacing + selection.implicitWidth
        // The title keeps a readable measure beside them: sixteen average characters of its full size.
        readonly property bool narrow: width < actionsWidth + 12 + Math.max(240, 16 * titleMetrics.averageCharacterWidth)
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        implicitHeight: narrow ? actions.y + actions.height : Math.max(subtitleText.y + subtitleText.height, actions.height)

        FontMetrics {
            id: titleMetrics
            font.family: titleText.font.family
            font.weight: Font.Bold
            font.pixelSize: Theme.fontSize(20)
        }
        FittingText {
            id: titleText
            width: layout.narrow ? layout.width : layout.width - layout.actionsWidth - 12
            text: header.title
            size: 20
            weight: Font.Bold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.role: Accessible.Heading
        }
        KText {
            id: subtitleText
            y: titleText.height + 3
            width: titleText.width
            text: header.subtitle
            size: 13
            color: Theme.palette.ink3
        }
        Flow {
            id: actions
            x: layout.narrow ? 0 : layout.width - width
            y: layout.narrow ? subtitleText.y + subtitleText.height + 10 : 0
            width: layout.narrow ? layout.width : layout.actionsWidth
            spacing: 12
            KButton {
                id: toggleButton
                text: header.toggleTitle
                symbol: header.toggleSymbol
                enabled: header.toggleEnabled
                oneLineHeight: 36
                // Its label is cut short rather than run out of the card.
                width: Math.min(implicitWidth, layout.width)
                onClicked: header.toggle()
            }
            CapsuleLabel {
                id: selection
                text: header.selectionText
                fill: header.hasSelection ? Theme.palette.accent : Theme.palette.elevated3
                ink: header.hasSelection ? Theme.palette.accentForeground : Theme.palette.ink4
            }
        }
    }
}
