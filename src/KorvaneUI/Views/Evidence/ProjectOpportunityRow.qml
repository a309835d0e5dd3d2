import QtQuick
import Korvane.Design
import Korvane.Views

// A build product or cache in one of the user's project folders: what it is, its size, its project, and how
// old the project's work is. A folder that is only named like a build product is drawn as uncertain.
Rectangle {
    id: row

    /// As `EvidencePresenter.projectRows` lists it.
    required property var opportunity
    readonly property color tint: opportunity.uncertain ? Theme.palette.caution : Theme.palette.accent

    // The width the texts take, from the row's own, and the height from their own heights at it, in the pass
    // that gives the width: a height read from what a layout or a Flow laid out comes a pass later.
    readonly property real textWidth: Math.max(0, width - 24 - 32 - 12)
    implicitHeight: Math.max(32, heading.reckonedHeight + pathLabel.height + activityLabel.height
                                 + guidanceLabel.height + 3 * texts.spacing) + 24
    radius: 16
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.StaticText
    Accessible.name: [opportunity.title, opportunity.sizeText, opportunity.path, opportunity.activityText,
                      opportunity.guidanceText].join(", ")

    Row {
        id: content
        x: 12
        y: 12
        spacing: 12

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 11
            color: row.opportunity.uncertain ? Theme.palette.cautionSoft : Theme.palette.accentSoft
            Symbol {
                anchors.centerIn: parent
                name: row.opportunity.uncertain ? "questionmark.folder" : "folder.badge.gearshape"
                size: 15
                color: row.tint
            }
        }
        Column {
            id: texts
            spacing: 5
            width: row.textWidth
            WrappingFlow {
                id: heading
                spacing: 8
                givenWidth: row.textWidth
                KText {
                    id: projectTitle
                    text: row.opportunity.title
                    size: 13.6
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    // Measured apart: a wrapped text's own width would follow the width given to it.
                    width: Math.min(Math.ceil(projectTitleWidth.advanceWidth) + 1, row.textWidth)
                    Accessible.ignored: true
                    TextMetrics {
                        id: projectTitleWidth
                        font: projectTitle.font
                        text: projectTitle.text
                    }
                }
                KText {
                    text: row.opportunity.sizeText
                    size: 11.5
                    weight: Font.Medium
                    mono: true
                    color: Theme.palette.accent
                    Accessible.ignored: true
                }
            }
            NameText {
                id: pathLabel
                width: row.textWidth
                name: row.opportunity.path
                size: 11.2
                weight: Font.Medium
                mono: true
                color: Theme.palette.ink4
                maximumLineCount: 1
                elide: Text.ElideMiddle
                Accessible.ignored: true
            }
            KText {
                id: activityLabel
                width: row.textWidth
                text: row.opportunity.activityText
                size: 11.8
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.ignored: true
            }
            KText {
                id: guidanceLabel
                width: row.textWidth
                text: row.opportunity.guidanceText
                size: 11.8
                weight: Font.Medium
                color: row.opportunity.uncertain ? Theme.palette.caution : Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.ignored: true
            }
        }
    }
}
