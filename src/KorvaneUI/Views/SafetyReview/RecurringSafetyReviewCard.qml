import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A rhythm for coming back to the review, the profiles it looks at, and the Trash told apart from space
// recovered. It only reminds: nothing here selects, scans or deletes.
Item {
    id: card

    required property DashboardPresenter presenter
    readonly property SafetyReviewPresenter review: reviewPresenter
    readonly property int columns: Math.max(1, Math.floor((width - 36 + 12) / 312))
    // The width inside a tile, from the card's: a grid whose columns followed its own width could swing.
    readonly property real tileBodyWidth: (width - 36 - (columns - 1) * 12) / columns - 28

    SafetyReviewPresenter {
        id: reviewPresenter
        dashboard: card.presenter
    }

    implicitHeight: column.implicitHeight + 36

    Glass { anchors.fill: parent; radius: 28; level: 1 }

    // The frame the three tiles share.
    component Tile: Rectangle {
        default property alias content: body.data
        implicitHeight: Math.max(260, body.implicitHeight + 28)
        radius: 20
        color: Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.line
        Layout.fillWidth: true
        Layout.minimumWidth: 280
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        ColumnLayout {
            id: body
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
        }
    }

    component TileHeading: RowLayout {
        property string symbol
        property color tint
        property color fill
        property string title
        property string detail
        spacing: 10
        Layout.fillWidth: true
        Rectangle {
            implicitWidth: 34
            implicitHeight: 34
            radius: 12
            color: parent.fill
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
            Symbol { anchors.centerIn: parent; name: parent.parent.symbol; size: 16; color: parent.parent.tint }
        }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            KText {
                text: parent.parent.title
                size: 14.5
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: parent.parent.detail
                size: 12.2
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
    }

    ColumnLayout {
        id: column
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 14

        ReviewCardHeader {
            title: Copy.current.text("정기 안전 검토", "Recurring Safety Review")
            subtitle: Copy.current.text("설정한 검토 주기와 범위만 저장합니다. 항목 확인과 선택은 항상 수동이며 자동으로 정리하지 않습니다.", "Profiles and cadence only help you return to review evidence. Item selection stays manual, and items are never auto-deleted.")
            pillText: Copy.current.text("알림 전용 · 자동 삭제 없음", "Reminders only · never auto-delete")
            pillKind: "safe"
            Layout.fillWidth: true
        }

        GridLayout {
            columns: card.columns
            columnSpacing: 12
            rowSpacing: 12
            Layout.fillWidth: true

            Tile {
                TileHeading {
                    symbol: "calendar.badge.clock"
                    tint: Theme.palette.accent
                    fill: Theme.palette.accentSoft
                    title: Copy.current.text("검토 주기", "Review cadence")
                    detail: card.review.statusText
                }
                SegmentedPicker {
                    options: card.review.cadenceOptions
                    currentIndex: card.review.cadenceIndex
                    accessibleName: Copy.current.text("검토 주기", "Review cadence")
                    onChosen: index => card.review.chooseCadence(index)
                    Layout.fillWidth: true
                }
                GridLayout {
                    // Side by side only while both labels keep one line.
                    columns: card.tileBodyWidth >= 2 * Math.max(reviewButton.implicitWidth, markButton.implicitWidth) + 8
                             ? 2 : 1
                    columnSpacing: 8
                    rowSpacing: 8
                    Layout.fillWidth: true
                    KButton {
                        id: reviewButton
                        text: Copy.current.text("정리 항목 검토", "Review cleanup candidates")
                        symbol: "checklist.checked"
                        onClicked: card.review.reviewCandidates()
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    KButton {
                        id: markButton
                        text: Copy.current.text("검토 완료로 표시", "Mark reviewed")
                        symbol: "checkmark.circle"
                        onClicked: card.review.markReviewed()
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            Tile {
                WrappingFlow {
                    spacing: 8
                    givenWidth: card.tileBodyWidth
                    RowLayout {
                        spacing: 6
                        Symbol { name: "rectangle.stack.badge.person.crop"; size: 14; color: Theme.palette.ink }
                        KText {
                            text: Copy.current.text("검토 범위", "Cleanup Profiles")
                            size: 14.5
                            weight: Font.DemiBold
                            Accessible.role: Accessible.Heading
                        }
                    }
                    Pill { kind: "accent"; text: Copy.current.text("사용 중", "Selected") }
                }
                // A positioner holds the profiles: each choice replaces them, and a layout can still be arranging one
                // that the repeater has just destroyed.
                Column {
                    id: profileRows
                    spacing: 12
                    visible: profileRowsRepeater.count > 0
                    Layout.fillWidth: true
                    Repeater {
                        id: profileRowsRepeater
                        model: card.review.profiles
                        delegate: ProfileRow {
                            required property var modelData
                            required property int index
                            text: modelData.title
                            summary: modelData.summary
                            safetyNote: modelData.safetyNote
                            selected: modelData.selected
                            onClicked: card.review.chooseProfile(index)
                            width: profileRows.width
                        }
                    }
                }
            }

            Tile {
                TileHeading {
                    symbol: "trash.circle.fill"
                    tint: Theme.palette.caution
                    fill: Theme.palette.cautionSoft
                    title: Copy.current.text("휴지통 안전 확인", "Trash Safety Center")
                    detail: Copy.current.text("휴지통으로 옮긴 용량은 아직 확보된 여유 공간이 아니며 스캔 예상치와도 별도로 확인해야 합니다. 비우기 전에 복원 가능 항목과 원래 위치를 확인하세요.", "Bytes moved to Trash are separate from scan estimates and are not the same as recovered disk space. Review restore and reveal options before emptying Trash.")
                }
                GridLayout {
                    columns: card.tileBodyWidth >= 2 * 132 + 10 ? 2 : 1
                    columnSpacing: 10
                    rowSpacing: 10
                    Layout.fillWidth: true
                    TrashFigure {
                        label: Copy.current.text("휴지통 이동", "Moved to Trash")
                        symbol: "trash"
                        tint: Theme.palette.caution
                        figureText: card.review.movedToTrashText
                    }
                    TrashFigure {
                        label: Copy.current.text("확보된 여유 공간", "Actually recovered")
                        symbol: "checkmark.circle"
                        tint: Theme.palette.safe
                        figureText: card.review.recoveredText
                    }
                }
                KText {
                    text: Copy.current.text("휴지통을 비우면 Korvane에서 되돌릴 수 없습니다. 비우기 전 원래 경로와 휴지통 위치를 다시 확인하세요.", "After Trash is emptied, Korvane cannot restore those items. Recheck original paths and Trash locations first.")
                    size: 11.5
                    weight: Font.Medium
                    color: Theme.palette.caution
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
            }
        }
    }
}
