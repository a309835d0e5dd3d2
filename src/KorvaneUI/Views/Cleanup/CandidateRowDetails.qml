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

    // Each shown part's height and the spaces between them, a part that is not shown given as null. Reckoned at
    // the texts' width in the pass that gives it: a positioner takes its height a pass later, and the row and the
    // list with it. A text's height, not its implicit one, which a text first asked for lays itself out to tell.
    // Which parts show comes from the data, never from their `visible`: that follows the row's own, which the
    // list turns off as it drops or hides the row, even while it is being told the height that this reckons.
    function stacked(heights, spacing) {
        let sum = 0;
        let shown = 0;
        for (const height of heights) {
            if (height !== null) {
                sum += height;
                ++shown;
            }
        }
        return sum + Math.max(0, shown - 1) * spacing;
    }
    function lines(repeater) {
        const heights = [];
        for (let index = 0; index < repeater.count; ++index) {
            const line = repeater.itemAt(index);
            heights.push(line ? line.height : null);
        }
        return heights;
    }

    implicitWidth: textWidth
    implicitHeight: stacked([trust.height, proof.reckoned, details.model.hasAppContext ? appContext.height : null,
                             details.model.hasAdvisory ? advisory.reckoned : null, reason.height, action.height], 7)

    Column {
        width: details.textWidth
        spacing: 7

        DetailText { id: trust; width: details.textWidth; text: details.model.trustExplanation; weight: Font.Medium; color: Theme.palette.ink }

        Column {
            id: proof
            width: details.textWidth
            spacing: 5
            readonly property real reckoned: details.stacked([proofTitle.height, proofSummary.height,
                                                              proofRows.shown ? proofRows.reckoned : null,
                                                              proofNote.height], 5)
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
                readonly property bool shown: proofRowsRepeater.count > 0
                visible: shown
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
            readonly property real reckoned: details.stacked([advisoryTitle.height, advisoryName.height,
                                                              advisoryRows.shown ? advisoryRows.reckoned : null], 5)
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
                readonly property bool shown: advisoryRowsRepeater.count > 0
                visible: shown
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
