import QtQuick
import QtQuick.Layouts
import Korvane.Design
import QtQuick.Templates as T

// A titled choice among a few options, opened as a menu. Each option has a `title`.
RowLayout {
    id: picker

    property string title
    property var options: []
    property int currentIndex: 0
    signal chosen(int index)

    spacing: 8

    KText {
        id: titleLabel
        text: picker.title
        size: 12.5
        weight: Font.DemiBold
        color: Theme.palette.ink3
        Accessible.ignored: true
    }

    WidestText {
        id: optionWidths
        texts: picker.options.map(option => option.title)
        size: 12.5
        weight: Font.DemiBold
    }

    T.ComboBox {
        id: box
        model: picker.options
        textRole: "title"
        currentIndex: picker.currentIndex
        onActivated: index => picker.chosen(index)
        focusPolicy: Qt.StrongFocus
        implicitHeight: Math.max(32, label.implicitHeight + 12)
        // The value whole wherever the row that holds the picker leaves room for it: cut only where there is none.
        readonly property real room: picker.parent ? picker.parent.width - titleLabel.implicitWidth - picker.spacing
                                                   : 260
        implicitWidth: Math.min(label.implicitWidth + 44, Math.max(120, room))
        Layout.maximumWidth: implicitWidth
        opacity: enabled ? 1 : 0.5
        hoverEnabled: true
        Accessible.role: Accessible.ComboBox
        Accessible.ignored: !visible
        Accessible.name: picker.title
        Accessible.onPressAction: box.popup.open()

        contentItem: KText {
            id: label
            leftPadding: 10
            rightPadding: 28
            text: box.displayText
            size: 12.5
            weight: Font.Medium
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
        }
        indicator: Symbol {
            x: box.width - width - 10
            anchors.verticalCenter: box.verticalCenter
            name: "chevron.down"
            size: 10
            color: Theme.palette.ink3
        }
        background: Rectangle {
            radius: 9
            color: box.hovered ? Theme.palette.elevated3 : Theme.palette.elevated2
            border.width: 1
            border.color: Theme.palette.line
            FocusRing { target: box; radius_: 9 }
        }
        delegate: T.ItemDelegate {
            id: option
            required property var modelData
            required property int index
            readonly property var combo: box
            width: ListView.view ? ListView.view.width : implicitWidth
            implicitHeight: box.popup.optionHeight
            highlighted: box.highlightedIndex === index
            // Not until the pointer moves: a list opened from the keyboard keeps its highlight where the keys are.
            hoverEnabled: box.popup.pointerMoved
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.title
            Accessible.onPressAction: {
                option.combo.popup.close();
                option.combo.activated(option.index);
            }
            contentItem: KText {
                id: optionText
                leftPadding: 10
                rightPadding: 10
                text: option.modelData.title
                size: 12.5
                weight: box.currentIndex === option.index ? Font.DemiBold : Font.Normal
                color: box.currentIndex === option.index ? Theme.palette.accent : Theme.palette.ink
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
            }
            background: Rectangle {
                radius: 7
                color: option.highlighted || option.hovered ? Theme.palette.accentSoft : "transparent"
            }
        }
        // The open list is named as the box that it belongs to.
        popup: T.Popup {
            readonly property int accessibleRole: Accessible.List
            readonly property string accessibleName: picker.title
            readonly property bool pointerMoved: pointerRest.moved
            onAboutToShow: pointerRest.reset()
            y: box.height + 4
            // Each option whole: as wide as the longest, measured from the options' texts, within the window,
            // which moves it in from the window's edge.
            width: Math.min(Math.max(box.width, optionWidths.widest + 2 * 10 + 2 * padding + 2),
                            box.Window.width > 0 ? box.Window.width - leftMargin - rightMargin : Infinity)
            leftMargin: 8
            rightMargin: 8
            // One line to an option, reckoned from its font rather than read from the options made: the list
            // makes only the options that its height shows.
            readonly property real optionHeight: Theme.textScaleFactor > 0 ? Math.max(30, Theme.lineHeight(12.5) + 12) : 30
            implicitHeight: Math.min(box.count * optionHeight + 12, 320)
            padding: 6
            contentItem: ListView {
                id: list
                clip: true
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
                T.ScrollBar.vertical: KScrollBar { visible: size < 1 }
                PointerRest { id: pointerRest }
            }
            background: Rectangle {
                radius: 10
                color: Theme.palette.elevated1
                border.width: 1
                border.color: Theme.palette.line
            }
        }
    }
}
