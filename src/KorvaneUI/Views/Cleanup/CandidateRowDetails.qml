import QtQuick
import QtQuick.Layouts
import Korvane.Design

// Why a candidate is listed: the review basis, the policy proof card, the app and developer context, the
// reason and the next step. Every text wraps and can be selected.
ColumnLayout {
    id: details

    property var model
    // The width that the texts wrap to, from the row's own width: a text that waits for the layout to give it a
    // width is made one line high and grows a pass later, and the list, which places the row as it is made,
    // would make and drop rows for ever.
    property real textWidth: width

    spacing: 7

    DetailText { width: details.textWidth; text: details.model.trustExplanation; weight: Font.Medium; color: Theme.palette.ink }

    ColumnLayout {
        spacing: 5
        Layout.fillWidth: true
        Accessible.role: Accessible.Grouping
        Accessible.name: details.model.proofAccessibleName
        KText {
            text: details.model.proofTitle
            size: 12
            weight: Font.DemiBold
            color: details.model.categoryColor
            Layout.fillWidth: true
        }
        DetailText { width: details.textWidth; text: details.model.proofSummary; weight: Font.Medium; color: Theme.palette.ink }
        // A positioner holds the lines: another candidate replaces them, and a layout can still be arranging
        // one that the repeater has just destroyed.
        Column {
            id: proofRows
            width: details.textWidth
            spacing: 5
            visible: proofRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: proofRowsRepeater
                model: details.model.proofLines
                delegate: DetailText {
                    required property string modelData
                    width: details.textWidth
                    text: modelData
                    size: 12.5
                }
            }
        }
        DetailText { width: details.textWidth; text: details.model.proofNote; size: 12.5; weight: Font.Medium }
    }

    DetailText {
        width: details.textWidth
        visible: details.model.hasAppContext
        text: details.model.appContext
        weight: Font.Medium
        color: details.model.categoryColor
    }

    ColumnLayout {
        visible: details.model.hasAdvisory
        spacing: 5
        Layout.fillWidth: true
        Accessible.role: Accessible.Grouping
        Accessible.name: details.model.advisoryAccessibleName
        KText {
            text: details.model.advisorySectionTitle
            size: 12
            weight: Font.DemiBold
            color: details.model.categoryColor
            Layout.fillWidth: true
        }
        DetailText { width: details.textWidth; text: details.model.advisoryTitle; weight: Font.DemiBold; color: Theme.palette.ink }
        // A positioner holds the lines: another candidate replaces them, and a layout can still be arranging
        // one that the repeater has just destroyed.
        Column {
            id: advisoryRows
            width: details.textWidth
            spacing: 5
            visible: advisoryRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: advisoryRowsRepeater
                model: details.model.advisoryLines
                delegate: DetailText {
                    required property string modelData
                    width: details.textWidth
                    text: modelData
                    size: 12.5
                }
            }
        }
    }

    DetailText { width: details.textWidth; text: details.model.reason }
    DetailText { width: details.textWidth; text: details.model.action; weight: Font.Medium; color: details.model.categoryColor }
}
