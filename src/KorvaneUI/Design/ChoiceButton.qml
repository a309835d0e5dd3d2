import QtQuick
import QtQuick.Templates as T

// One of a few exclusive choices. A screen reader hears a radio button, checked while it is the choice in force.
// Only a radio button keeps that role: once a reader connects, Qt's button template gives any other button the
// role of a push button or a check box, whatever it declares.
T.RadioButton {
    id: control

    /// Whether this is the choice in force.
    property bool current: false

    checked: current
    // The press asks for the choice and leaves the check to it: a button that checked itself and then went back to
    // the choice in force would be heard as checked, not checked and checked again.
    checkable: false
    // Each choice asks for itself; the one in force decides what is checked.
    autoExclusive: false
    focusPolicy: Qt.StrongFocus

    Accessible.name: text
    // A screen reader hears a disabled choice as such, yet can still ask for it: it is refused here.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Accessible.onToggleAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
}
