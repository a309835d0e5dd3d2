import QtQuick
import Korvane.Design
import Korvane.Views

// Before the first scan of a launch: what a scan shows, and the way to start one.
EmptyStateCard {
    id: page

    required property DashboardPresenter presenter

    title: Copy.current.text("스캔 준비 완료", "Ready to scan")
    message: Copy.current.text("정리할 항목과 예상 용량, 카테고리별 사용량을 확인하려면 스캔을 시작하세요. 모든 항목은 휴지통으로 먼저 이동하며, 여유 공간은 사용자가 휴지통을 비운 뒤 반영됩니다.", "Start a scan to see cleanup candidates, reclaimable space, and per-category usage. All items move to Trash first, and free space is reflected after you empty Trash.")
    symbol: "sparkles"
    role: "depth"
    actionTitle: Copy.current.text("스캔 시작", "Scan now")
    onAction: page.presenter.startCleanupScan()
}
