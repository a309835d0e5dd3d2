import QtQuick
import Korvane.Design

// Why a candidate is listed: the review basis, the policy proof card, the app and developer context, the
// reason and the next step. Every text wraps and can be selected.
Item {
    id: details

    property var model
    // The width that the texts wrap to, from the row's own width: a text that waits for the layout to give it a
    // width is made one line high and grows a pass later, and the list, which places the row as it is made,
    // would make and drop rows for ever.
    property real textWidth: width

    // The visible parts' own heights and the spaces between them; a group's from its own parts (`reckoned`). A
    // positioner reckons its height a pass later, so a height read from it would lag a change of width, and the
    // row and the list with it. A text's height, not its implicit one: a text asked for that first lays itself
    // out as it is read, and tells the binding that reads it of a change inside its own evaluation.
    function stacked(parts, spacing) {
        let sum = 0;
        let shown = 0;
        for (const part of parts) {
            if (part && part.visible) {
                sum += part.reckoned !== undefined ? part.reckoned : part.height;
                ++shown;
            }
        }
        return sum + Math.max(0, shown - 1) * spacing;
    }
    function lines(repeater) {
        const parts = [];
        for (let index = 0; index < repeater.count; ++index)
            parts.push(repeater.itemAt(index));
        return parts;
    }

    implicitWidth: textWidth
    implicitHeight: stacked([trust, proof, appContext, advisory, reason, action], 7)

    Column {
        width: details.textWidth
        spacing: 7

        DetailText { id: trust; width: details.textWidth; text: details.model.trustExplanation; weight: Font.Medium; color: Theme.palette.ink }

        Column {
            id: proof
            width: details.textWidth
            spacing: 5
            readonly property real reckoned: details.stacked([proofTitle, proofSummary, proofRows, proofNote], 5)
            Accessible.role: Accessible.Grouping
            Accessible.name: details.model.proofAccessibleName
            KText {
                id: proofTitle
                width: details.textWidth
                text: details.model.proofTitle
                size: 12
                weight: Font.DemiBold
                color: details.model.categoryColor
            }
            DetailText { id: proofSummary; width: details.textWidth; text: details.model.proofSummary; weight: Font.Medium; color: Theme.palette.ink }
            // A positioner holds the lines: another candidate replaces them, and a layout can still be arranging
            // one that the repeater has just destroyed.
            Column {
                id: proofRows
                width: details.textWidth
                spacing: 5
                visible: proofRowsRepeater.count > 0
                readonly property real reckoned: details.stacked(details.lines(proofRowsRepeater), 5)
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
            DetailText { id: proofNote; width: details.textWidth; text: details.model.proofNote; size: 12.5; weight: Font.Medium }
        }

        DetailText {
            id: appContext
            width: details.textWidth
            visible: details.model.hasAppContext
            text: details.model.appContext
            weight: Font.Medium
            color: details.model.categoryColor
        }

        Column {
            id: advisory
            width: details.textWidth
            visible: details.model.hasAdvisory
            spacing: 5
            readonly property real reckoned: details.stacked([advisoryTitle, advisoryName, advisoryRows], 5)
            Accessible.role: Accessible.Grouping
            Accessible.name: details.model.advisoryAccessibleName
            KText {
                id: advisoryTitle
                width: details.textWidth
                text: details.model.advisorySectionTitle
                size: 12
                weight: Font.DemiBold
                color: details.model.categoryColor
            }
            DetailText { id: advisoryName; width: details.textWidth; text: details.model.advisoryTitle; weight: Font.DemiBold; color: Theme.palette.ink }
            // A positioner holds the lines: another candidate replaces them, and a layout can still be arranging
            // one that the repeater has just destroyed.
            Column {
                id: advisoryRows
                width: details.textWidth
                spacing: 5
                visible: advisoryRowsRepeater.count > 0
                readonly property real reckoned: details.stacked(details.lines(advisoryRowsRepeater), 5)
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

        DetailText { id: reason; width: details.textWidth; text: details.model.reason }
        DetailText { id: action; width: details.textWidth; text: details.model.action; weight: Font.Medium; color: details.model.categoryColor }
    }
}
