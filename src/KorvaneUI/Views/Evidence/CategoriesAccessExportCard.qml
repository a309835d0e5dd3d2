import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The scan's export, the categories it found, the safety model and what it skipped, made only once opened.
DetailDisclosureCard {
    id: card

    required property EvidencePresenter evidence

    title: Copy.current.text("분류·접근 권한·내보내기", "Categories, Access, and Export")
    detailsTitle: Copy.current.text("열기", "Open details")
    symbol: "info.circle"

    body: ColumnLayout {
        spacing: 12

        ScanExportCard {
            description: Copy.current.cleanupScanExportNote()
            exportsEnabled: card.evidence.canExportCleanupScan
            onExportRequested: (format, redacted) => card.evidence.exportCleanupScan(format, redacted)
            Layout.fillWidth: true
        }
        PanelCard {
            visible: categories.count > 0
            title: Copy.current.text("카테고리 설명", "Category Guide")
            symbol: "list.bullet.rectangle"
            nestedInGlass: true
            Layout.fillWidth: true
            // A positioner holds the categories: each scan replaces them, and a layout can still be arranging one
            // that the repeater has just destroyed.
            Column {
                id: categoryRows
                spacing: 10
                Layout.fillWidth: true
                Repeater {
                    id: categories
                    model: card.evidence.categoryGuide
                    delegate: CategoryGuideEntry {
                        required property var modelData
                        category: modelData
                        width: categoryRows.width
                    }
                }
            }
        }
        PanelCard {
            title: Copy.current.safetyModelTitle()
            symbol: "shield.checkered"
            tint: Theme.palette.safe
            nestedInGlass: true
            Layout.fillWidth: true
            // A positioner holds the rows: a change of language replaces them, and a layout can still be arranging
            // one that the repeater has just destroyed.
            Column {
                id: safetyRows
                spacing: 10
                Layout.fillWidth: true
                Repeater {
                    id: safetyRowsRepeater
                    model: [
                        { symbol: "trash", text: Copy.current.safetyModelTrashNote() },
                        { symbol: "folder.badge.gearshape", text: Copy.current.safetyModelScopeNote() },
                        { symbol: "shield", text: Copy.current.safetyModelSkipNote() }
                    ]
                    delegate: RowLayout {
                        required property var modelData
                        spacing: 8
                        width: safetyRows.width
                        LeadingSymbol {
                            leads: note
                            name: modelData.symbol
                            size: Theme.textScaleFactor > 0 ? Theme.fontSize(13) : 13
                            color: Theme.palette.ink3
                        }
                        KText {
                            id: note
                            text: modelData.text
                            size: 15
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
        PanelCard {
            visible: card.evidence.skippedCount > 0
            title: Copy.current.skippedTitle()
            symbol: "forward.end.fill"
            tint: Theme.palette.ink4
            nestedInGlass: true
            Layout.fillWidth: true
            KText {
                text: card.evidence.skippedSentence
                size: 15
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            SkippedItemsSafetySummaryView {
                summary: card.evidence.skippedSummary
                Layout.fillWidth: true
            }
            SkippedItemsDetailList {
                detail: card.evidence.skippedDetail
                Layout.fillWidth: true
            }
        }
    }
}
