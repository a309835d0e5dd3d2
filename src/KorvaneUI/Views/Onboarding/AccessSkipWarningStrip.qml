import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Above the candidate review when the scan could not read everything: how much, where to see what, and a way
// to scan again.
Rectangle {
    id: strip

    required property DashboardPresenter presenter
    readonly property AccessPresenter access: PagePresenters.access(presenter)

    implicitHeight: row.implicitHeight + 20
    color: Theme.palette.elevated2
    Accessible.role: Accessible.Grouping
    Accessible.name: strip.access.skipNotice

    RowLayout {
        id: row
        x: 16
        y: 10
        width: strip.width - 32
        spacing: 10

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            color: Theme.palette.tiles.caution
            Accessible.ignored: true
            Symbol {
                anchors.centerIn: parent
                name: "exclamationmark.triangle.fill"
                size: 12
                color: Theme.palette.tiles.cautionInk
            }
        }
        KText {
            text: strip.access.skipNotice
            size: 12.5
            color: Theme.palette.ink2
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
        }
        KButton {
            text: Copy.current.reviewSkippedItemsTitle()
            Layout.alignment: Qt.AlignTop
            onClicked: strip.presenter.select("reviewEvidence")
        }
        KButton {
            text: Copy.current.scanAgainTitle()
            enabled: strip.access.canStartCleanupScan
            Layout.alignment: Qt.AlignTop
            onClicked: strip.access.scanAgain()
        }
    }
}
