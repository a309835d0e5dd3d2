import QtQuick
import Korvane.Design
import Korvane.Views

// How many skipped items fall under each sort of reason. Nothing at all when none was skipped.
//
// Placed by bindings from the card's width, and as tall as its texts at that width, in the pass that gives the
// width: layouts that read a wrapped text's height before they gave it its width went round each other here
// until Qt gave up ("Polish loop detected").
Rectangle {
    id: view

    /// As `DashboardPresenter.skippedItemsSafetySummary` makes it.
    property var summary: ({ totalCount: 0, title: "", note: "", buckets: [] })

    readonly property real textWidth: Math.max(0, view.width - 2 * 12)
    readonly property int columns: Math.max(1, Math.min(bucketRepeater.count, Math.floor((view.textWidth + 8) / (146 + 8))))
    // Each row of buckets as tall as its tallest, from the buckets' own heights at the card's width. Counted
    // again whenever the repeater puts a bucket in or takes one out, as a new scan with as many buckets does.
    property int bucketRevision: 0
    readonly property real bucketsHeight: {
        if (view.bucketRevision < 0)
            return 0;
        let sum = 0;
        let rows = 0;
        for (let first = 0; first < bucketRepeater.count; first += view.columns) {
            let tallest = 0;
            for (let index = first; index < Math.min(first + view.columns, bucketRepeater.count); ++index) {
                const bucket = bucketRepeater.itemAt(index);
                if (bucket)
                    tallest = Math.max(tallest, bucket.implicitHeight);
            }
            sum += tallest;
            ++rows;
        }
        return sum + Math.max(0, rows - 1) * buckets.rowSpacing;
    }

    visible: summary.totalCount > 0
    implicitHeight: view.summary.totalCount > 0 ? 12 + titleText.height + 4 + noteText.height + 10 + view.bucketsHeight + 12 : 0
    radius: 14
    color: Theme.palette.elevated2
    Accessible.role: Accessible.Grouping
    Accessible.name: summary.title

    // A heading wraps rather than lose its words.
    KText {
        id: titleText
        x: 12
        y: 12
        width: view.textWidth
        text: view.summary.title
        size: 13.5
        weight: Font.DemiBold
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    KText {
        id: noteText
        x: 12
        y: titleText.y + titleText.height + 4
        width: view.textWidth
        text: view.summary.note
        size: 11.8
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    // A positioner holds the buckets: each scan replaces them, and a layout can still be arranging one that
    // the repeater has just destroyed. Fewer buckets than columns share the whole width.
    EqualColumns {
        id: buckets
        x: 12
        y: noteText.y + noteText.height + 10
        width: view.textWidth
        height: view.bucketsHeight
        columns: view.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            id: bucketRepeater
            model: view.summary.buckets
            onItemAdded: ++view.bucketRevision
            onItemRemoved: ++view.bucketRevision
            delegate: Rectangle {
                id: bucket
                required property var modelData
                readonly property real innerWidth: Math.max(0, width - 2 * 8)
                // The count on one line, measured apart; the title takes the rest of the line beside it.
                readonly property real countWidth: Math.min(Math.ceil(countMetrics.advanceWidth) + 1, innerWidth)
                readonly property real headHeight: Math.max(bucketTitle.height, bucketCount.y - 8 + bucketCount.height)
                width: buckets.cellWidth
                implicitHeight: Math.max(86, 8 + headHeight + 4 + bucketExplanation.height + 8)
                radius: 12
                color: Theme.palette.elevated3
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title + ", " + modelData.count + ". " + modelData.explanation

                KText {
                    id: bucketTitle
                    x: 8
                    y: 8
                    width: Math.max(0, bucket.innerWidth - bucket.countWidth - 6 - 4)
                    text: bucket.modelData.title
                    size: 11.4
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
                KText {
                    id: bucketCount
                    x: 8 + bucket.innerWidth - width
                    // On the title's first line, at its baseline.
                    y: Math.max(8, 8 + bucketTitle.baselineOffset - baselineOffset)
                    width: bucket.countWidth
                    horizontalAlignment: Text.AlignRight
                    text: bucket.modelData.count
                    size: 10.5
                    weight: Font.Medium
                    mono: true
                    color: Theme.palette.review
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(Theme.fontSize(10.5) * 0.8)
                    TextMetrics {
                        id: countMetrics
                        font.family: Theme.monoFamily
                        font.weight: Font.Medium
                        font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(10.5) : 1
                        text: bucket.modelData.count
                    }
                }
                KText {
                    id: bucketExplanation
                    x: 8
                    y: 8 + bucket.headHeight + 4
                    width: bucket.innerWidth
                    text: bucket.modelData.explanation
                    size: 10.8
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
            }
        }
    }
}
