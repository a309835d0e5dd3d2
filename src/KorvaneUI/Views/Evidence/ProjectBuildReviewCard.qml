import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Which candidates in the user's own project folders look like build products or caches. It only explains:
// the choices are made in the cleanup review, and project folders are added in the settings.
EvidenceCard {
    id: card

    required property EvidencePresenter evidence
    required property DashboardPresenter presenter

    component FigureTile: Rectangle {
        id: figure
        property string label
        property string symbol
        property color tint
        property string figureText
        width: figures.cellWidth
        implicitHeight: Math.max(92, figureColumn.implicitHeight + 20)
        radius: 14
        color: Theme.palette.elevated3
        border.width: 1
        border.color: Theme.palette.line
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ", " + figureText
        ColumnLayout {
            id: figureColumn
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                Symbol { name: figure.symbol; size: 11; color: figure.tint }
                KText {
                    text: figure.label
                    size: 11.2
                    weight: Font.DemiBold
                    color: figure.tint
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
            }
            KText {
                text: figure.figureText
                size: 18
                weight: Font.Medium
                mono: true
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            Item { Layout.fillHeight: true }
        }
    }

    ReviewCardHeader {
        title: Copy.current.text("프로젝트 빌드/캐시 안내", "Project build/cache review")
        subtitle: Copy.current.text("추가한 프로젝트 폴더의 스캔 결과로 로컬 빌드·캐시 항목만 설명합니다. 도구 명령은 실행하지 않습니다.", "Uses only scan evidence from user-added project folders to explain local build and cache candidates. The app does not run tool commands.")
        pillText: Copy.current.text("안내 전용 · 명령 실행 없음", "Advisory only · no commands")
        pillKind: "safe"
        Layout.fillWidth: true
    }
    // The columns follow the card's width, which the page sets, never the grid's own.
    EqualColumns {
        id: figures
        visible: card.evidence.hasProjectOpportunities
        columns: Math.max(1, Math.min(3, Math.floor((card.width - 2 * card.padding + 10) / (170 + 10))))
        columnSpacing: 10
        rowSpacing: 10
        Layout.fillWidth: true
        FigureTile {
            label: Copy.current.text("검토 대상 예상 용량", "Estimated size to review")
            symbol: "folder.badge.gearshape"
            tint: Theme.palette.accent
            figureText: card.evidence.projectSizeText
        }
        FigureTile {
            label: Copy.current.text("프로젝트", "Projects")
            symbol: "curlybraces.square"
            tint: Theme.palette.safe
            figureText: card.evidence.projectCountText
        }
        FigureTile {
            label: Copy.current.text("오래된 항목", "Older hints")
            symbol: "clock.badge.exclamationmark"
            tint: Theme.palette.caution
            figureText: card.evidence.projectOlderText
        }
    }
    // A positioner holds the projects: each scan replaces them, and a layout can still be arranging one
    // that the repeater has just destroyed.
    Column {
        id: projectRows
        spacing: 14
        visible: projectRowsRepeater.count > 0
        Layout.fillWidth: true
        Repeater {
            id: projectRowsRepeater
            model: card.evidence.projectRows
            delegate: ProjectOpportunityRow {
                required property var modelData
                opportunity: modelData
                width: projectRows.width
            }
        }
    }
    Rectangle {
        visible: !card.evidence.hasProjectOpportunities
        implicitHeight: emptyRow.implicitHeight + 28
        radius: 18
        color: Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.line
        Layout.fillWidth: true
        RowLayout {
            id: emptyRow
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 12
                color: Theme.palette.accentSoft
                Layout.alignment: Qt.AlignTop
                Symbol { anchors.centerIn: parent; name: "folder.badge.questionmark"; size: 16; color: Theme.palette.accent }
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                KText {
                    text: Copy.current.text("프로젝트 스캔 결과가 없습니다", "No project scan evidence yet")
                    size: 14.5
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
                KText {
                    text: card.evidence.projectEmptyMessage
                    size: 12.2
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
            }
        }
    }
    // A positioner: the note takes its width from the card in one pass, beside the buttons where both fit.
    WrappingFlow {
        id: footer
        readonly property bool narrow: card.width - 2 * card.padding < 640
        spacing: 10
        givenWidth: card.width - 2 * card.padding
        KText {
            width: footer.narrow ? footer.givenWidth : footer.givenWidth - footerButtons.givenWidth - footer.spacing
            height: footer.narrow ? implicitHeight : Math.max(implicitHeight, footerButtons.height)
            verticalAlignment: Text.AlignVCenter
            text: Copy.current.text("전역 개발자 캐시와 시스템 위치는 제외합니다. 항목 선택은 정리 항목 검토 화면에서만 합니다.", "Global developer caches and system locations are excluded here. Choices stay in the existing review screen.")
            size: 11.8
            weight: Font.Medium
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
        WrappingFlow {
            id: footerButtons
            spacing: 10
            givenWidth: footer.narrow ? footer.givenWidth
                                      : reviewButton.implicitWidth + (settingsButton.visible ? spacing + settingsButton.implicitWidth : 0)
            KButton {
                id: reviewButton
                text: Copy.current.text("정리 항목 검토", "Open cleanup review")
                symbol: "list.bullet.clipboard"
                onClicked: card.evidence.open("cleanup")
            }
            // Offered once the settings have their page.
            KButton {
                id: settingsButton
                visible: card.presenter.offers("settings")
                text: Copy.current.text("프로젝트 폴더 설정", "Project folder settings")
                symbol: "folder.badge.plus"
                onClicked: card.evidence.open("settings")
            }
        }
    }
}
