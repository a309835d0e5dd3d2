import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// The list's search: a rounded field with a magnifying glass and a prompt.
T.TextField {
    id: field

    property string prompt

    implicitHeight: Math.max(36, contentHeight + 16)
    leftPadding: 34
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.palette.ink
    selectionColor: Theme.palette.accentSoft
    selectedTextColor: Theme.palette.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize(13)
    opacity: enabled ? 1 : 0.5
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: prompt

    background: Rectangle {
        radius: 10
        color: Theme.palette.elevated2
        border.width: field.activeFocus ? 1.5 : 1
        border.color: field.activeFocus ? Theme.palette.accent : Theme.palette.line
        KText {
            anchors.fill: parent
            anchors.leftMargin: field.leftPadding
            anchors.rightMargin: field.rightPadding
            visible: field.text === "" && !field.preeditText
            text: field.prompt
            size: 13
            color: Theme.palette.ink4
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            Accessible.ignored: true
        }
        Symbol {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 13
            color: Theme.palette.ink3
        }
    }
}
