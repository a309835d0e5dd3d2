import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Above every section while cleanup scans lack access: what is missing, the last failure, and the fix.
Item {
    id: card

    required property DashboardPresenter presenter
    readonly property AccessPresenter access: PagePresenters.access(presenter)

    implicitHeight: row.implicitHeight + 36
    Accessible.role: Accessible.Grouping
    Accessible.name: card.access.cardTitle

    Glass { anchors.fill: parent; radius: 22; level: 1 }

    RowLayout {
        id: row
        x: 18
        y: 18
        width: card.width - 36
        spacing: 14

        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 28
            implicitHeight: 26
            Accessible.ignored: true
            Symbol { y: 2; name: card.access.cardSymbol; size: 22; color: Theme.palette.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 6
            KText {
                text: card.access.cardTitle
                size: 14
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: card.access.cardBody
                size: 12.5
                color: Theme.palette.ink2
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            KText {
                visible: text !== ""
                text: card.access.cardError
                size: 11.5
                color: Theme.palette.review
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
        KButton {
            visible: card.access.hasCardButton
            primary: true
            text: card.access.cardButtonTitle
            Layout.minimumWidth: 110
            Layout.maximumWidth: Math.max(110, row.width * 0.4)
            Layout.alignment: Qt.AlignVCenter
            onClicked: card.access.performPrimaryAccessAction()
        }
    }
}
