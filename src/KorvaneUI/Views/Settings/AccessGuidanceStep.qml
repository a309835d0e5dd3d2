import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// One numbered step of the access guidance, with the paths it is about folded away until asked for.
Rectangle {
    id: step

    required property var modelData
    required property SettingsPresenter settings
    required property string privacySettingsTitle
    property bool pathsShown: false

    signal togglePaths()

    implicitHeight: column.implicitHeight + 18
    radius: 14
    color: Theme.palette.elevated3
    border.width: 1
    border.color: Theme.palette.line

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 9
        spacing: 5

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: step.modelData.number + " " + step.modelData.title
            Accessible.description: step.modelData.detail

            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                KText {
                    text: step.modelData.number
                    size: 10.5
                    weight: Font.Medium
                    mono: true
                    color: Theme.palette.ink4
                    Accessible.ignored: true
                }
                Symbol { name: step.modelData.symbol; size: 13; color: Theme.palette.ink }
                KText {
                    text: step.modelData.title
                    size: 14
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
            }
            KText {
                text: step.modelData.detail
                size: 13
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }

        T.AbstractButton {
            id: disclosure
            visible: step.modelData.paths.length > 0
            implicitWidth: disclosureRow.implicitWidth + 8
            implicitHeight: disclosureRow.implicitHeight + 6
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: step.modelData.pathsTitle
            Accessible.onPressAction: disclosure.clicked()
            Keys.onSpacePressed: disclosure.clicked()
            Keys.onReturnPressed: disclosure.clicked()
            onClicked: step.togglePaths()
            background: Item { FocusRing { target: disclosure; radius_: 6 } }
            contentItem: Item {
                RowLayout {
                    id: disclosureRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Symbol { name: step.pathsShown ? "chevron.down" : "chevron.right"; size: 10; color: Theme.palette.ink3 }
                    Symbol { name: "list.bullet.rectangle"; size: 12; color: Theme.palette.ink }
                    KText {
                        text: step.modelData.pathsTitle
                        size: 12.5
                        weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }
        ColumnLayout {
            visible: step.pathsShown && step.modelData.paths.length > 0
            spacing: 6
            Layout.topMargin: 4
            Layout.fillWidth: true
            Repeater {
                model: step.modelData.paths
                delegate: TextEdit {
                    required property string modelData
                    text: modelData
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: Theme.monoFamily
                    font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(10.5) : 1
                    color: Theme.palette.ink3
                    selectionColor: Theme.palette.accent
                    selectedTextColor: Theme.palette.accentForeground
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData
                }
            }
            LinkButton {
                text: Copy.current.copyPathsTitle()
                onClicked: step.settings.copyPaths(step.modelData.paths)
            }
        }
        LinkButton {
            visible: step.modelData.opensSettings
            text: step.privacySettingsTitle
            onClicked: step.settings.openPrivacySettings()
        }
    }
}
