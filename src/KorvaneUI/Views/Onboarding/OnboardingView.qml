import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The first run: what the application will do, the language, three principles and the way in.
Item {
    id: view

    required property DashboardPresenter presenter
    readonly property OnboardingPresenter page: PagePresenters.onboarding(presenter)

    Accessible.role: Accessible.Pane
    Accessible.name: Copy.current.firstRunSetupTitle()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: card.height + 56
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { policy: T.ScrollBar.AlwaysOn; visible: size < 1 }

        Item {
            id: card
            x: Math.max(0, (scroller.width - width) / 2)
            y: 28
            width: Math.min(500, scroller.width - 24)
            height: column.implicitHeight + 64

            Glass { anchors.fill: parent; radius: 14; level: 1 }

            ColumnLayout {
                id: column
                x: 32
                y: 32
                width: card.width - 64
                spacing: 20

                ColumnLayout {
                    spacing: 14
                    Layout.fillWidth: true

                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 12
                        color: Qt.rgba(Theme.palette.safeSoft.r, Theme.palette.safeSoft.g, Theme.palette.safeSoft.b,
                                       Theme.dark ? 0.42 : 0.8)
                        Accessible.ignored: true
                        Symbol { anchors.centerIn: parent; name: "shield.checkered"; size: 22; color: Theme.palette.safe }
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        KText {
                            text: Copy.current.firstRunSetupTitle().toUpperCase()
                            Accessible.name: Copy.current.firstRunSetupTitle()
                            size: 11
                            weight: Font.Bold
                            mono: true
                            color: Theme.palette.accent
                            font.letterSpacing: 0.7
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                        KText {
                            text: Copy.current.onboardingHeadline()
                            size: 22
                            weight: Font.DemiBold
                            font.letterSpacing: -0.45
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                            Accessible.role: Accessible.Heading
                        }
                        KText {
                            text: Copy.current.onboardingSummary()
                            size: 14
                            color: Theme.palette.ink2
                            lineHeightMode: Text.FixedHeight
                            lineHeight: font.pixelSize * 1.25 + 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                    }
                }

                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    KText {
                        id: languageLabel
                        text: Copy.current.onboardingLanguageTitle()
                        size: 13
                        weight: Font.DemiBold
                        color: Theme.palette.ink2
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.maximumWidth: column.width - languageMenu.Layout.minimumWidth - 10
                    }
                    LanguageMenu {
                        id: languageMenu
                        model: view.page.languages
                        currentIndex: view.page.languageIndex
                        accessibleName: Copy.current.onboardingLanguageTitle()
                        accessibleHint: Copy.current.onboardingLanguageBody()
                        Layout.minimumWidth: 160
                        Layout.preferredWidth: 190
                        Layout.maximumWidth: 260
                        onActivated: index => {
                            view.page.chooseLanguage(index);
                            // Shows the language in force, also when the choice could not be saved.
                            currentIndex = Qt.binding(() => view.page.languageIndex);
                        }
                    }
                    Item { Layout.fillWidth: true }
                }

                ColumnLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    PrincipleRow {
                        number: "1"
                        title: Copy.current.scanFirstTitle()
                        body: view.page.scanFirstNote
                        Layout.fillWidth: true
                    }
                    PrincipleRow {
                        number: "2"
                        title: Copy.current.reviewFirstTitle()
                        body: Copy.current.scanFirstNote()
                        Layout.fillWidth: true
                    }
                    PrincipleRow {
                        number: "3"
                        title: Copy.current.trashFirstTitle()
                        body: Copy.current.noSilentDeletionNote()
                        Layout.fillWidth: true
                    }
                }

                ColumnLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    // Side by side while both fit, the primary one first; stacked otherwise.
                    WrappingFlow {
                        spacing: 10
                        givenWidth: column.width
                        KButton {
                            primary: true
                            symbol: view.page.primarySymbol
                            text: view.page.primaryTitle
                            enabled: view.page.primaryEnabled
                            width: Math.min(implicitWidth, column.width)
                            onClicked: view.page.startScan()
                        }
                        KButton {
                            text: Copy.current.setUpLaterTitle()
                            width: Math.min(implicitWidth, column.width)
                            onClicked: view.page.setUpLater()
                        }
                    }
                    KText {
                        text: view.page.footnote
                        size: 12
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
