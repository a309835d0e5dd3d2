import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Where the current candidates sit below the home, sized by their bytes. It reads only; it cleans nothing.
EvidenceCard {
    id: card

    required property EvidencePresenter evidence
    readonly property bool empty: evidence.flameGraphRows === 0

    ReviewCardHeader {
        title: Copy.current.text("현재 정리 후보 경로", "Current cleanup candidate paths")
        subtitle: Copy.current.text("현재 스캔의 정리 후보를 홈 기준 경로로 묶고 예상 용량 비중으로 보여줍니다. 전체 디스크 기록이나 삭제 도구가 아닙니다.", "Current cleanup candidates are grouped by home-relative path and sized by estimated bytes. This is not disk history or a delete control.")
        pillText: Copy.current.text("현재 스캔", "Current scan")
        Layout.fillWidth: true
    }
    Rectangle {
        visible: card.empty
        implicitHeight: emptyColumn.implicitHeight + 28
        radius: 16
        color: Theme.palette.elevated2
        Layout.fillWidth: true
        ColumnLayout {
            id: emptyColumn
            anchors.fill: parent
            anchors.margins: 14
            spacing: 5
            KText {
                text: Copy.current.text("표시할 현재 후보 없음", "No current candidates to map")
                size: 13.5
                weight: Font.DemiBold
                Layout.fillWidth: true
            }
            KText {
                text: Copy.current.text("정리 스캔이 찾은 후보가 생기면 경로별 용량 비중을 여기에 표시합니다. 자동 정리는 실행하지 않습니다.", "Path concentration appears here after a cleanup scan finds candidates. Nothing is cleaned automatically.")
                size: 12.2
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
    }
    KText {
        visible: !card.empty
        text: card.evidence.flameGraphSummary
        size: 11
        weight: Font.Medium
        mono: true
        color: Theme.palette.ink3
        Layout.fillWidth: true
    }
    StorageFlameGraphView {
        visible: !card.empty
        segments: card.evidence.flameGraphSegments
        rows: card.evidence.flameGraphRows
        Layout.fillWidth: true
    }
    RowLayout {
        visible: !card.empty && card.evidence.flameGraphOverflow
        spacing: 6
        Layout.fillWidth: true
        Symbol { name: "exclamationmark.triangle.fill"; size: 11; color: Theme.palette.caution }
        KText {
            text: Copy.current.text("표시 합계가 숫자 범위를 넘어 최대값으로 제한되었습니다.", "The displayed total exceeded the numeric range and was capped.")
            size: 11.5
            weight: Font.Medium
            color: Theme.palette.caution
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
}
