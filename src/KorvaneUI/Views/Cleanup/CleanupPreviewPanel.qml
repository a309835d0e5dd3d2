import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// What the selection would move, how it divides into the safety levels and categories, and that the
// Trash frees nothing until it is emptied.
Item {
    id: preview

    required property CleanupDetailPresenter detail
    property bool showsCategories: false
    // The widths that the texts wrap to, from the card's own width, and positioners that stack them: a layout
    // made a little at a time, as a busy machine makes a page, can miss a text that grows as its width comes,
    // and keeps the height it had before for good.
    readonly property real textWidth: Math.max(0, width - 2 * 16)
    readonly property real reportTextWidth: Math.max(0, textWidth - 2 * 10)

    // From the parts' heights at the card's width, in the pass that gives it, never from where the columns
    // placed them.
    implicitHeight: column.reckonedHeight + 32

    Glass { anchors.fill: parent; radius: 14; level: 2 }

    ReckonedColumn {
        id: column
        x: 16
        y: 16
        width: preview.textWidth
        spacing: 14

        Item {
            width: preview.textWidth
            implicitHeight: Math.max(22, previewTitle.implicitHeight)
            // At the title's first line, however many lines it wraps to.
            Item {
                width: 22
                height: 22
                y: Math.max(0, (previewTitle.contentHeight / Math.max(1, previewTitle.lineCount) - 22) / 2)
                Symbol { anchors.centerIn: parent; name: "checklist.checked"; size: 14; color: preview.detail.previewTint }
            }
            FittingText {
                id: previewTitle
                x: 22 + 12
                width: Math.max(0, preview.textWidth - 22 - 12)
                text: Copy.current.text("정리 미리보기", "Cleanup Preview")
                size: 17
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
        }

        ReckonedColumn {
            spacing: 10
            width: preview.textWidth

            KText {
                width: preview.textWidth
                text: preview.detail.summaryLine
                size: 15
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }

            // The Space Reality Report.
            Rectangle {
                width: preview.textWidth
                implicitHeight: report.reckonedHeight + 20
                radius: 14
                color: Theme.palette.elevated2
                Accessible.role: Accessible.Grouping
                Accessible.name: reportTitle.text + ". " + reportNote.text

                ReckonedColumn {
                    id: report
                    x: 10
                    y: 10
                    width: preview.reportTextWidth
                    spacing: 8
                    KText {
                        id: reportTitle
                        width: preview.reportTextWidth
                        text: Copy.current.text("공간 반영 안내", "Space Reality Report")
                        size: 13.5
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                    KText {
                        id: reportNote
                        width: preview.reportTextWidth
                        text: preview.detail.reportNote
                        size: 13
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                    // Three cells side by side while they fit, else one under another.
                    // A positioner holds the cells: each selection replaces them, and a layout can still be
                    // arranging one that the repeater has just destroyed.
                    EqualColumns {
                        id: reportCells
                        width: preview.reportTextWidth
                        // From the panel's width, never the layout's that holds the cells: three cells where
                        // each holds the longest word of the titles, else one under another.
                        readonly property real reportWidth: preview.reportTextWidth
                        readonly property real cellNeeds: Math.max(96, Math.ceil(longestTitleWord.advanceWidth) + 18 + 2)
                        columns: reportWidth >= 3 * cellNeeds + 2 * columnSpacing
                                 ? Math.max(1, Math.min(3, reportRepeater.count)) : 1
                        TextMetrics {
                            id: longestTitleWord
                            font.family: Theme.monoFamily
                            font.weight: Font.Medium
                            font.capitalization: Font.AllUppercase
                            font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(10.5) : 1
                            text: {
                                let longest = "";
                                for (const cell of preview.detail.reportCells)
                                    for (const word of String(cell.title).split(/\s+/))
                                        if (word.length > longest.length)
                                            longest = word;
                                return longest;
                            }
                        }
                        columnSpacing: 8
                        rowSpacing: 8
                        // Each row as tall as its tallest cell, from the cells' own heights at the panel's width,
                        // and counted again whenever the repeater puts a cell in or takes one out.
                        property int cellRevision: 0
                        readonly property real cellsHeight: {
                            if (reportCells.cellRevision < 0)
                                return 0;
                            let sum = 0;
                            let rows = 0;
                            for (let first = 0; first < reportRepeater.count; first += reportCells.columns) {
                                let tallest = 0;
                                for (let index = first; index < Math.min(first + reportCells.columns, reportRepeater.count); ++index) {
                                    const cell = reportRepeater.itemAt(index);
                                    if (cell)
                                        tallest = Math.max(tallest, cell.implicitHeight);
                                }
                                sum += tallest;
                                ++rows;
                            }
                            return sum + Math.max(0, rows - 1) * reportCells.rowSpacing;
                        }
                        height: cellsHeight
                        Repeater {
                            id: reportRepeater
                            model: preview.detail.reportCells
                            onItemAdded: ++reportCells.cellRevision
                            onItemRemoved: ++reportCells.cellRevision
                            delegate: Rectangle {
                                id: cell
                                required property var modelData
                                width: reportCells.cellWidth
                                implicitHeight: cellColumn.reckonedHeight + 16
                                radius: 10
                                color: Theme.tileFill(modelData.role)
                                ReckonedColumn {
                                    id: cellColumn
                                    x: 9
                                    y: 8
                                    width: Math.max(0, cell.width - 2 * 9)
                                    spacing: 3
                                    KText {
                                        width: Math.max(0, cell.width - 2 * 9)
                                        text: cell.modelData.title
                                        size: 10.5
                                        weight: Font.Medium
                                        mono: true
                                        color: Theme.tileInk(cell.modelData.role)
                                        font.capitalization: Font.AllUppercase
                                        wrapMode: Text.Wrap
                                        elide: Text.ElideNone
                                    }
                                    // With the spacing on both sides, the title stands 9 px above the value.
                                    Item { width: 1; height: 3 }
                                    KText {
                                        text: cell.modelData.value
                                        size: 14
                                        weight: Font.DemiBold
                                        mono: true
                                        maximumLineCount: 1
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: Math.round(Theme.fontSize(14) * 0.75)
                                        width: cellColumn.width
                                    }
                                }
                            }
                        }
                    }
                }
            }

            WrappingFlow {
                givenWidth: preview.textWidth
                visible: preview.detail.confidenceChips.length > 0
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: preview.detail.confidenceSummary
                Accessible.ignored: !visible
                Repeater {
                    model: preview.detail.confidenceChips
                    delegate: CapsuleLabel {
                        required property var modelData
                        text: modelData.text
                        textSize: 10
                        weight: Font.Medium
                        mono: true
                        upperCase: true
                        horizontalPadding: 7
                        verticalPadding: 4
                        fill: Theme.tileFill(modelData.role)
                        ink: Theme.tileInk(modelData.role)
                        outline: Qt.rgba(ink.r, ink.g, ink.b, 0.7)
                        Accessible.ignored: true
                    }
                }
            }
            KText {
                width: preview.textWidth
                visible: preview.detail.confidenceChips.length === 0
                text: Copy.current.text("선택된 항목의 등급 요약이 없습니다.", "No confidence summary until items are selected.")
                size: 13
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }

            NoteLine {
                width: preview.textWidth
                symbol: "trash"
                text: Copy.current.text("정리는 휴지통으로 이동만 수행하며 영구 삭제하지 않습니다.", "Cleanup moves items to Trash only; it does not permanently delete them.")
            }
            NoteLine {
                width: preview.textWidth
                symbol: "clock"
                text: Copy.current.text("휴지통을 비운 뒤 여유 공간으로 반영되며, macOS 저장 공간 표시는 늦게 갱신될 수 있습니다.", "Free space counts after Trash is emptied; macOS Storage may update later.")
            }

            T.AbstractButton {
                id: disclosure
                width: preview.textWidth
                implicitHeight: disclosureRow.implicitHeight + 6
                focusPolicy: Qt.StrongFocus
                onClicked: preview.showsCategories = !preview.showsCategories
                // Told to a screen reader, as the chevron tells the eye.
                readonly property bool expanded: preview.showsCategories
                Accessible.role: Accessible.Button
                Accessible.name: disclosureLabel.text
                Accessible.onPressAction: disclosure.clicked()
                Keys.onSpacePressed: disclosure.clicked()
                Keys.onReturnPressed: disclosure.clicked()
                background: Item { FocusRing { target: disclosure; radius_: 6 } }
                contentItem: RowLayout {
                    id: disclosureRow
                    spacing: 8
                    KText {
                        id: disclosureLabel
                        text: Copy.current.text("열기", "Open details")
                        size: 14
                        weight: Font.DemiBold
                        color: Theme.palette.accent
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    Symbol { name: preview.showsCategories ? "chevron.up" : "chevron.down"; size: 10; color: Theme.palette.accent }
                }
            }

            ReckonedColumn {
                visible: preview.showsCategories
                spacing: 6
                width: preview.textWidth
                topPadding: 6
                KText {
                    width: preview.textWidth
                    visible: preview.detail.categoryRows.length === 0
                    text: Copy.current.text("선택 후 카테고리별 미리보기가 표시됩니다.", "Category preview appears after selection.")
                    size: 13
                    color: Theme.palette.ink4
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                // A positioner holds the rows: each selection replaces them, and a layout can still be arranging
                // one that the repeater has just destroyed.
                ReckonedColumn {
                    id: categoryRows
                    width: preview.textWidth
                    spacing: 6
                    visible: categoryRepeater.count > 0
                    Repeater {
                        id: categoryRepeater
                        model: preview.detail.categoryRows
                        // Placed by bindings, so that the row is as tall as its text in the pass that gives it.
                        delegate: Item {
                            required property var modelData
                            width: categoryRows.width
                            height: Math.max(16, categoryText.height)
                            Item {
                                width: 16
                                height: 16
                                Symbol { anchors.centerIn: parent; name: modelData.symbol; size: 13; color: modelData.tint }
                            }
                            KText {
                                id: categoryText
                                x: 16 + 8
                                width: Math.max(0, categoryRows.width - 16 - 8)
                                text: modelData.text
                                size: 13
                                color: Theme.palette.ink3
                                wrapMode: Text.Wrap
                                elide: Text.ElideNone
                            }
                        }
                    }
                }
                KText {
                    width: preview.textWidth
                    visible: preview.detail.remainingCategoriesLine !== ""
                    text: preview.detail.remainingCategoriesLine
                    size: 13
                    color: Theme.palette.ink4
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
            }
        }
    }
}
