import QtQuick
import Korvane.Design
import Korvane.Views

// The rail's way to a found update.
IconButton {
    property var updates: null

    side: 44
    symbol: "arrow.triangle.2.circlepath"
    symbolSize: 14
    tint: Theme.palette.accent
    accessibleName: Copy.current.text("업데이트 확인", "Check for Updates")
    toolTip: Copy.current.text("업데이트 확인…", "Check for Updates…")
    onClicked: if (updates) updates.checkForUpdates()
}
