import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// Beside an insight section's list: how it was chosen, Scan Again, the selection and its move to the Trash,
// the safety notes, and the status of the last insight scan and cleanup.
Item {
    id: panel

    required property InsightSectionPresenter section

    implicitWidth: 300
    implicitHeight: content.implicitHeight + 40

    // The four sections share this panel: each arrives at its top, with its details closed.
    readonly property string shownSection: section.section
    onShownSectionChanged: {
        details.expanded = false;
        scroller.contentY = 0;
    }

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 14

            PanelCard {
                title: Copy.current.text("검토 및 정리", "Review & Clean")
                symbol: "slider.horizontal.3"
                Layout.fillWidth: true
                KText {
                    text: panel.section.guidance
                    size: 15
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
                KButton {
                    id: scanAgain
                    text: Copy.current.scanAgainTitle()
                    symbol: "arrow.clockwise"
                    enabled: panel.section.canScanAgain
                    Layout.fillWidth: true
                    Accessible.description: panel.section.scanAgainHelp
                    onClicked: panel.section.scanAgain()
                    KToolTip { visible: scanAgain.hovered && text !== ""; text: panel.section.scanAgainHelp }
                }
            }

            LargeFileReviewCard {
                visible: panel.section.section === "largeFiles"
                section: panel.section
                Layout.fillWidth: true
            }

            PanelCard {
                title: Copy.current.text("선택됨", "Selected")
                symbol: "chart.pie.fill"
                Layout.fillWidth: true
                ReportMetricTile {
                    figure: panel.section.selectedSizeText
                    caption: panel.section.selectedCountCaption
                    Layout.fillWidth: true
                }
            }

            KButton {
                primary: true
                text: panel.section.moveTitle
                symbol: "trash"
                enabled: panel.section.canMoveToTrash
                Layout.fillWidth: true
                onClicked: panel.section.beginMoveToTrash()
            }

            DetailDisclosureCard {
                id: details
                title: Copy.current.text("스캔 세부 정보와 안전 안내", "Scan Details and Safety Notes")
                detailsTitle: Copy.current.text("열기", "Open details")
                symbol: "info.circle"
                Layout.fillWidth: true
                body: Component {
                    ColumnLayout {
                        spacing: 12
                        ScanExportCard {
                            description: Copy.current.insightScanExportNote()
                            exportsEnabled: panel.section.dashboard.canExportInsightReport
                            onExportRequested: (format, redacted) => panel.section.dashboard.exportInsightReport(format, redacted)
                            Layout.fillWidth: true
                        }
                        // A positioner holds the notes: a change of language replaces them, and a layout can still be
                        // arranging one that the repeater has just destroyed.
                        Column {
                            id: noteCards
                            spacing: 12
                            visible: noteCardsRepeater.count > 0
                            Layout.fillWidth: true
                            Repeater {
                                id: noteCardsRepeater
                                model: panel.section.safetyNotes
                                PanelCard {
                                    required property var modelData
                                    nestedInGlass: true
                                    title: modelData.title
                                    symbol: modelData.symbol
                                    tint: Theme.palette.caution
                                    width: noteCards.width
                                    KText {
                                        text: modelData.text
                                        size: 15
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
            }

            InsightStatusCards {
                section: panel.section
                Layout.fillWidth: true
            }
        }
    }

    // Ctrl+Delete raises the confirmation, as the button does.
    Shortcut {
        sequences: ["Ctrl+Delete", "Ctrl+Backspace"]
        enabled: panel.section.canMoveToTrash && panel.visible
        onActivated: panel.section.beginMoveToTrash()
    }
}
