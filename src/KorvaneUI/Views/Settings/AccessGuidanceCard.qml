import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last scans say about access, and the steps that fix it. Without a diagnosis, only the way to the
// setting that matters.
PanelCard {
    id: card

    required property SettingsPresenter settings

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
    PrivacySettingsLink {
        visible: card.settings.accessSteps.length === 0
        onClicked: card.settings.openPrivacySettings()
    }
    AccessGuidanceChecklist {
        visible: card.settings.accessSteps.length > 0
        steps: card.settings.accessSteps
        Layout.fillWidth: true
        onOpenPrivacySettings: card.settings.openPrivacySettings()
        onCopyPaths: paths => card.settings.dashboard.copyPathsToPasteboard(paths)
    }
}
