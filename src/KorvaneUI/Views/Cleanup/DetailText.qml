import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A paragraph of a details section: it wraps to its full height and can be selected and copied.
TextEdit {
    property real size: 13
    property int weight: Font.Normal

    Layout.fillWidth: true
    readOnly: true
    selectByMouse: true
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.palette.ink3
    selectionColor: Theme.palette.accentSoft
    selectedTextColor: Theme.palette.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize(size)
    font.weight: weight
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !visible
    Accessible.name: text
}
