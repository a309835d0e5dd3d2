import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last scans say about access, and the steps that fix it. Without a diagnosis, only the way to the
// setting that matters.
PanelCard {
    id: card

    required property SettingsPresenter settings
    // The steps whose paths are shown, by key: a step that a new scan changes has a new key, and starts folded.
    property var openSteps: ({})
    readonly property string privacySettingsTitle: Copy.current.text("개인정보 보호 설정 열기", "Open Privacy Settings")

    title: card.settings.accessGuidanceTitle
    symbol: "lock.fill"
    tint: Theme.palette.caution

    KText {
        text: card.settings.accessGuidanceBody
        size: 15
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    LinkButton {
        visible: card.settings.accessSteps.length === 0
        text: card.privacySettingsTitle
        onClicked: card.settings.openPrivacySettings()
    }
    ColumnLayout {
        visible: card.settings.accessSteps.length > 0
        spacing: 8
        Layout.fillWidth: true

        RowLayout {
            spacing: 7
            Symbol { name: "checklist"; size: 14; color: Theme.palette.ink }
            KText {
                text: Copy.current.permissionStepsTitle()
                size: 15
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
        }
        KText {
            text: Copy.current.permissionStepsIntro()
            size: 13
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        Repeater {
            model: card.settings.accessSteps
            delegate: AccessGuidanceStep {
                settings: card.settings
                pathsShown: card.openSteps[modelData.key] === true
                onTogglePaths: {
                    const open = Object.assign({}, card.openSteps);
                    open[modelData.key] = !pathsShown;
                    card.openSteps = open;
                }
                privacySettingsTitle: card.privacySettingsTitle
                Layout.fillWidth: true
            }
        }
    }
}
