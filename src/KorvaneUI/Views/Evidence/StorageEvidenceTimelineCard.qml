import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The storage evidence side by side: estimates, Trash moves and freed space stay apart and are never added up.
EvidenceCard {
    id: card

    required property EvidencePresenter evidence

    ReviewCardHeader {
        title: Copy.current.text("저장 공간 변화 기록", "Storage Evidence Timeline")
        subtitle: Copy.current.text("현재 여유 공간, 스캔 예상치, 휴지통 이동 기록, 실제 확보 기록을 따로 보여줍니다. 서로 합쳐 하나의 확보 용량으로 계산하지 않습니다.", "Current storage snapshot plus recent recorded scan and cleanup events. Estimates, Trash moves, and recovered space stay separate; they are not one recovery total.")
        pillText: Copy.current.text("검토 우선", "Review first")
        Layout.fillWidth: true
    }
    GridLayout {
        id: grid
        // As many tiles of at least 300 points as fit.
        columns: Math.max(1, Math.floor((width + 12) / (300 + 12)))
        columnSpacing: 12
        rowSpacing: 12
        Layout.fillWidth: true

        Repeater {
            model: card.evidence.timelineTiles
            delegate: StorageEvidenceTimelineTile {
                required property var modelData
                point: modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 280
                Layout.minimumWidth: Math.min(280, grid.width)
                Layout.alignment: Qt.AlignTop
                onOpen: section => card.evidence.open(section)
            }
        }
    }
}
