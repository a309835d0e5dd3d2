import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// How the large files were chosen, how much of them is ticked, and what to check before moving any.
PanelCard {
    id: card

    required property InsightSectionPresenter section

    title: Copy.current.text("대용량 파일 검토", "Large File Review")
    symbol: "doc.text.magnifyingglass"
    tint: Theme.palette.caution

    readonly property real bodyWidth: Math.max(0, width - 2 * padding)

    // A positioner: each text has its width from the card before its height is read, in one pass. A layout
    // reads a wrapped text's height before it gives it a width, and keeps that height. The widths come from
    // the card's own, never from the layout that holds the column, and the heights from the parts at them.
    ReckonedColumn {
        objectName: "reviewBody"
        spacing: 10
        width: card.bodyWidth
        Layout.fillWidth: true
        // The count goes under the pill where the panel is too narrow for both.
        WrappingFlow {
            id: badges
            spacing: 8
            givenWidth: card.bodyWidth
            Pill {
                text: Copy.current.text("수동 검토 전용", "Manual review only")
                kind: "caution"
                width: Math.min(implicitWidth, badges.width)
            }
            KText {
                id: count
                text: card.section.largeFileCountText
                // Measured apart: a wrapped text's own width would follow the width given to it.
                width: Math.min(Math.ceil(countWidth.advanceWidth) + 1, badges.width)
                height: Math.max(implicitHeight, 20)
                verticalAlignment: Text.AlignVCenter
                size: 10.5
                weight: Font.Medium
                mono: true
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                TextMetrics {
                    id: countWidth
                    font: count.font
                    text: count.text
                }
            }
        }
        KText {
            text: Copy.current.text("오래된 대용량 파일만 표시합니다. 최근 수정된 파일은 보류되며, 행을 직접 선택하고 휴지통 이동을 확인하기 전에는 아무 항목도 선택되거나 이동되지 않습니다.",
                                    "Only older large files are listed. Recently modified files stay held back; nothing is selected or moved unless you choose rows and confirm Trash.")
            size: 14.5
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            width: card.bodyWidth
        }
        CapsuleLabel {
            text: card.section.selectionPill
            textSize: 11
            weight: Font.DemiBold
            mono: true
            fill: Theme.palette.elevated2
            ink: card.section.hasSelection ? Theme.palette.caution : Theme.palette.ink4
            width: Math.min(implicitWidth, card.bodyWidth)
        }
        // A positioner holds the steps: a change of language replaces them, and a layout can still be arranging one
        // that the repeater has just destroyed.
        ReckonedColumn {
            id: reviewSteps
            spacing: 8
            width: card.bodyWidth
            Repeater {
                model: card.section.reviewSteps
                // The symbol stands at the text's first line, however many lines it wraps to.
                Item {
                    required property string modelData
                    width: reviewSteps.width
                    height: Math.max(stepSymbol.height, stepText.height)
                    Symbol {
                        id: stepSymbol
                        y: Math.max(0, (stepText.firstLineHeight - height) / 2)
                        name: "checkmark.shield"
                        size: 12
                        color: Theme.palette.safe
                    }
                    KText {
                        id: stepText
                        readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
                        x: stepSymbol.width + 8
                        width: parent.width - x
                        text: modelData
                        size: 12.5
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                }
            }
        }
    }
}
