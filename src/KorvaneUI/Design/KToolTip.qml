import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// A template popup has no size or place of its own: without these the text floats, unframed, over the control.
T.ToolTip {
    id: tip
    delay: 600
    padding: 8
    margins: 6
    // The content's size as the control keeps it: reading the content itself would make it before the tip is
    // complete, which a tip let go of half made never finishes.
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, 360)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    // Below the control, centred: the toolbar's controls sit at the window's top edge.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + 6 : 0
    // What is drawn, where it differs from what is read (`text`): a name marked and isolated.
    property string shownText: text
    // Laid out only once shown: every rail button has a tip, and few are ever read.
    contentItem: KText {
        text: tip.visible ? tip.shownText : ""
        Accessible.name: tip.visible ? tip.text : ""
        size: 12
        color: Theme.palette.ink
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    background: Rectangle {
        radius: 8
        color: Theme.palette.elevated1
        border.color: Theme.palette.line
        // A tip never stands between the pointer and the wheel: the tip's area holds no point, so that a turn
        // over it goes on to what scrolls under it, where the window's popups would otherwise keep it.
        Item {
            id: noArea
            visible: false
        }
        onParentChanged: if (parent) parent.containmentMask = noArea
    }
}
