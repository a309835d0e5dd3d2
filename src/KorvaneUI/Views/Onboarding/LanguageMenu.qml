import QtQuick
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// A menu of the interface languages, each named in its own script.
T.ComboBox {
    id: control

    property string accessibleName
    property string accessibleHint

    textRole: "name"
    implicitWidth: 190
    implicitHeight: Math.max(36, label.implicitHeight + 14)
    leftPadding: 12
    rightPadding: 34
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize(13)

    Accessible.role: Accessible.ComboBox
    Accessible.name: control.accessibleName
    Accessible.description: control.accessibleHint
    Accessible.onPressAction: control.popup.open()

    contentItem: KText {
        id: label
        text: control.displayText
        size: 13
        weight: Font.Medium
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    indicator: Symbol {
        x: control.width - width - 12
        y: (control.height - height) / 2
        name: "chevron.up.chevron.down"
        size: 12
        color: Theme.palette.ink3
    }
    background: Rectangle {
        radius: 10
        color: control.hovered ? Theme.palette.elevated2 : Theme.palette.elevated1
        border.width: 1
        border.color: Theme.palette.line
        FocusRing { target: control; radius_: 10 }
    }
    delegate: T.ItemDelegate {
        id: entry

        required property int index
        required property var modelData

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: control.popup.entryHeight
        highlighted: control.highlightedIndex === index
        // Not until the pointer moves: a list opened from the keyboard keeps its highlight where the keys are.
        hoverEnabled: control.popup.pointerMoved
        Accessible.role: Accessible.ListItem
        Accessible.name: entry.modelData.name
        Accessible.onPressAction: entry.clicked()

        contentItem: KText {
            id: entryLabel
            leftPadding: 10
            text: entry.modelData.name
            size: 13
            weight: control.currentIndex === entry.index ? Font.DemiBold : Font.Normal
            verticalAlignment: Text.AlignVCenter
            color: entry.highlighted ? Theme.palette.accentForeground : Theme.palette.ink
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: 7
            color: entry.highlighted ? Theme.palette.accent : "transparent"
        }
    }
    WidestText {
        id: entryWidths
        texts: {
            const names = [];
            for (let index = 0; index < control.count; ++index)
                names.push(control.textAt(index));
            return names;
        }
        size: 13
        weight: Font.DemiBold
    }

    // The open list is named as the box that it belongs to.
    popup: T.Popup {
        readonly property int accessibleRole: Accessible.List
        readonly property string accessibleName: control.accessibleName
        readonly property bool pointerMoved: pointerRest.moved
        onAboutToShow: pointerRest.reset()
        y: control.height + 4
        // Each language whole: as wide as the longest name, measured from the names, within the window.
        width: Math.min(Math.max(control.width, entryWidths.widest + 10 + 2 * padding + 2),
                        control.Window.width > 0 ? control.Window.width - leftMargin - rightMargin : Infinity)
        leftMargin: 8
        rightMargin: 8
        // One line to a language, reckoned from its font rather than read from the entries made: the list makes
        // only the entries that its height shows.
        readonly property real entryHeight: Theme.textScaleFactor > 0 ? Theme.lineHeight(13) + 14 : 14
        implicitHeight: Math.min(control.count * entryHeight + topPadding + bottomPadding, 340)
        padding: 6
        contentItem: ListView {
            id: list
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            PointerRest { id: pointerRest }
        }
        background: Rectangle {
            radius: 12
            color: Theme.palette.elevated1
            border.width: 1
            border.color: Theme.palette.line
        }
    }
}
