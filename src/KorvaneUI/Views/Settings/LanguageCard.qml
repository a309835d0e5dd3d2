import QtQuick
import Korvane.Design
import Korvane.Views

// The interface language. A choice applies at once, to every view, this card included.
SettingsCard {
    id: card

    required property SettingsPresenter settings

    title: Copy.current.languageTitle()
    symbol: "globe"

    KText {
        text: Copy.current.settingsLanguageBody()
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        width: card.contentWidth
    }
    LanguageMenu {
        id: menu
        model: card.settings.languages
        currentIndex: card.settings.languageIndex
        accessibleName: Copy.current.languageTitle()
        accessibleHint: Copy.current.settingsLanguageBody()
        width: Math.min(220, card.contentWidth)
        onActivated: index => {
            card.settings.chooseLanguage(index);
            // Shows the language in force, also when the choice could not be saved.
            currentIndex = Qt.binding(() => card.settings.languageIndex);
        }
    }
}
