import QtQuick
import Korvane.Design
import QtQuick.Templates as T

T.ToolTip {
    id: tip
    delay: 600
    padding: 8
    contentItem: KText { text: tip.text; size: 12; color: Theme.palette.ink; wrapMode: Text.Wrap; elide: Text.ElideNone }
    background: Rectangle { radius: 8; color: Theme.palette.elevated1; border.color: Theme.palette.line }
}
