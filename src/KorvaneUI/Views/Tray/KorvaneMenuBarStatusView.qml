import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The tray's popover: where the home's volume and the machine stand, the reminders with the page that
// reviews each, the reminder switch, and the ways to the dashboard and out. It only reads and routes.
Window {
    id: popover

    required property KorvaneMenuBarStatusPresenter presenter

    // As tall as what it shows, up to 440 points and what the screen leaves below the tray; past that it
    // scrolls, so that its buttons are always reached.
    readonly property int fittedHeight: Math.min(440, Screen.desktopAvailableHeight - 16,
                                                 Math.ceil(scroller.contentHeight) + 2)

    width: 360
    height: fittedHeight
    // Of one size: a Wayland compositor, which places the popover itself, then floats it as a small window
    // rather than tiling it like the dashboard.
    minimumWidth: 360
    maximumWidth: 360
    minimumHeight: fittedHeight
    maximumHeight: fittedHeight
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: Copy.current.text("Korvane 상태", "Korvane Status")
    color: Theme.palette.background

    // Transient: it closes when the user turns to another window, or presses Escape.
    onActiveChanged: if (!active && visible) popover.hide()
    onVisibleChanged: {
        if (visible) {
            presenter.popoverDidAppear()
            // It opens at its top, on its way to the dashboard where that shows without scrolling.
            scroller.contentY = 0
            landing.land()
        } else {
            presenter.popoverDidDisappear()
        }
    }

    FocusInView {}
    PageKeys {
        id: pageKeys
        area: scroller
    }
    FocusLanding {
        id: landing
        scope: scroller
        target: openButton
        waitsForTarget: false
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: popover.hide()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Theme.palette.background }
            GradientStop { position: 1; color: Theme.palette.elevated1 }
        }
        border.width: 1
        border.color: Theme.palette.line
    }
    // The accent's glow from the top left corner.
    Rectangle {
        width: 280
        height: 280
        x: -140
        y: -140
        radius: 140
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.5; color: Qt.rgba(Theme.palette.accent.r, Theme.palette.accent.g, Theme.palette.accent.b, Theme.dark ? 0.16 : 0.12) }
            GradientStop { position: 1; color: "transparent" }
        }
        opacity: 0.8
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 28
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }
        Keys.onPressed: event => { event.accepted = pageKeys.handle(event); }

        ColumnLayout {
            id: content
            x: 14
            y: 14
            width: scroller.width - 28
            spacing: 12

            // Header.
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                BrandMark {
                    Layout.preferredWidth: 38
                    Layout.preferredHeight: 38
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    KText { text: "Korvane"; size: 13; weight: Font.DemiBold }
                    KText { text: popover.presenter.updatedText; size: 10.5; mono: true; color: Theme.palette.ink3 }
                }
            }

            // Storage.
            CardSurface {
                Layout.fillWidth: true
                implicitHeight: storage.implicitHeight + 18
                fillLevel: 2
                radius: 14
                ColumnLayout {
                    id: storage
                    x: 9
                    y: 9
                    width: parent.width - 18
                    spacing: 6
                    RowLayout {
                        spacing: 6
                        Symbol { name: "internaldrive"; size: 11; color: Theme.palette.ink4 }
                        KText {
                            text: Copy.current.text("저장 공간", "Storage").toUpperCase()
                            size: 10.5
                            weight: Font.Medium
                            mono: true
                            font.letterSpacing: 0.4
                            color: Theme.palette.ink4
                        }
                    }
                    KText {
                        Layout.fillWidth: true
                        text: popover.presenter.freeSpaceText
                        size: 15
                        weight: Font.Medium
                        mono: true
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    KText {
                        Layout.fillWidth: true
                        text: popover.presenter.usedSpaceText
                        size: 10.5
                        mono: true
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                }
            }

            MenuBarSystemMetrics {
                Layout.fillWidth: true
                metrics: popover.presenter.metrics
            }

            MenuBarTriagePanel {
                Layout.fillWidth: true
                reminders: popover.presenter.reminders
                onReview: destination => popover.presenter.openDashboard(destination)
            }

            ReminderSwitch {
                Layout.fillWidth: true
                on: popover.presenter.remindersEnabled
                error: popover.presenter.lastReminderError
                onClicked: popover.presenter.setRemindersEnabled(!popover.presenter.remindersEnabled)
            }

            // While the desktop has no notification service to ask.
            Rectangle {
                visible: popover.presenter.reminderPermissionDenied
                Layout.fillWidth: true
                implicitHeight: blocked.implicitHeight + 18
                radius: 12
                color: Theme.palette.cautionSoft
                RowLayout {
                    id: blocked
                    x: 9
                    y: 9
                    width: parent.width - 18
                    spacing: 8
                    Symbol { name: "bell.slash.fill"; size: 13; color: Theme.palette.caution }
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("시스템 설정에서 알림이 차단되어 있습니다.",
                                                "Notifications are blocked in System Settings.")
                        size: 11.5
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.palette.line }

            // Placed by bindings: side by side while "Open Dashboard" keeps its label on one line beside Quit,
            // else one above the other, each as wide as the popover.
            Item {
                id: exits
                readonly property real quitWidth: Math.min(124, Math.max(104, quitButton.fittingWidth))
                readonly property bool stacked: width - quitWidth - 10 < openButton.oneLineWidth
                readonly property real rowHeight: Math.max(openButton.implicitHeight, quitButton.implicitHeight)
                Layout.fillWidth: true
                implicitHeight: stacked ? openButton.implicitHeight + 8 + quitButton.implicitHeight : rowHeight

                MenuBarActionButton {
                    id: openButton
                    width: exits.stacked ? exits.width : exits.width - exits.quitWidth - 10
                    height: exits.stacked ? implicitHeight : exits.rowHeight
                    primary: true
                    text: Copy.current.text("대시보드 열기", "Open Dashboard")
                    onClicked: popover.presenter.openDashboard("dashboard")
                }
                MenuBarActionButton {
                    id: quitButton
                    x: exits.stacked ? 0 : exits.width - width
                    y: exits.stacked ? openButton.height + 8 : 0
                    width: exits.stacked ? exits.width : exits.quitWidth
                    height: exits.stacked ? implicitHeight : exits.rowHeight
                    symbol: "power"
                    // One line, shrunk as far as 0.85 before it wraps.
                    minimumScale: 0.85
                    text: Copy.current.text("종료", "Quit")
                    onClicked: popover.presenter.quit()
                }
            }
        }
    }
}
