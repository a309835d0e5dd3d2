import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// Follow the desktop's look, or stay light or dark. The picker and the tiles set the same setting.
SettingsCard {
    id: card

    required property SettingsPresenter settings
    readonly property string headingLabel: Copy.current.text("앱 화면 모드", "App appearance mode")
    readonly property string description: Copy.current.text("macOS 설정을 따르거나, 이 앱만 라이트 또는 다크로 고정할 수 있습니다.", "Follow macOS, or pin this app to Light or Dark.")

    title: Copy.current.text("화면 모드", "Appearance")
    symbol: "circle.lefthalf.filled"

    Row {
        spacing: 8
        Symbol { name: "macwindow"; size: 14; color: Theme.palette.ink; anchors.verticalCenter: parent.verticalCenter }
        KText {
            text: card.headingLabel
            size: 15
            weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
        Pill {
            text: Theme.dark ? Copy.current.text("다크", "Dark") : Copy.current.text("라이트", "Light")
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    KText {
        width: card.contentWidth
        text: card.description
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    SegmentedPicker {
        width: card.contentWidth
        options: card.settings.appearanceModes
        currentIndex: card.settings.appearanceIndex
        accessibleName: card.headingLabel
        accessibleDescription: card.description
        onChosen: index => card.settings.chooseAppearance(index)
    }
    // A positioner holds the tiles: a change in their number replaces them, and a layout can still be arranging
    // one that the repeater has just destroyed.
    EqualColumns {
        id: appearanceTiles
        columns: Math.max(1, appearanceRepeater.count)
        columnSpacing: 10
        width: card.contentWidth
        Accessible.role: Accessible.Grouping
        Accessible.name: card.headingLabel

        Repeater {
            id: appearanceRepeater
            // By count: a change of language retitles the tiles in place, and a reader keeps them.
            model: card.settings.appearanceModes.length
            delegate: ChoiceButton {
                id: tile
                required property int index
                readonly property var entry: card.settings.appearanceModes[index] ?? ({})
                readonly property bool selected: index === card.settings.appearanceIndex
                readonly property bool previewDark: card.settings.appearancePreviewsDark[index] === true

                text: entry.title ?? ""
                current: selected
                width: appearanceTiles.cellWidth
                implicitHeight: tileColumn.implicitHeight
                onClicked: card.settings.chooseAppearance(index)

                contentItem: ColumnLayout {
                    id: tileColumn
                    spacing: 6
                    Item {
                        implicitHeight: 52
                        Layout.fillWidth: true
                        // Square corners would show beyond the rounded outline, so the ground is inset.
                        AmbientGround {
                            anchors.fill: parent
                            anchors.margins: 3
                            dark: tile.previewDark
                            reduceTransparency: Theme.reduceTransparency
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: "transparent"
                            border.width: tile.selected ? 2 : 1
                            border.color: tile.selected ? Theme.palette.accent : Theme.palette.line
                        }
                        Rectangle {
                            visible: tile.selected
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 4
                            width: 18
                            height: 18
                            radius: 9
                            color: tile.previewDark ? "black" : "white"
                            Symbol { anchors.centerIn: parent; name: "checkmark.circle.fill"; size: 14; color: Theme.palette.accent }
                        }
                        FocusRing { target: tile; radius_: 10 }
                    }
                    KText {
                        text: tile.text
                        size: 11.5
                        weight: Font.DemiBold
                        color: Theme.palette.ink2
                        horizontalAlignment: Text.AlignHCenter
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
