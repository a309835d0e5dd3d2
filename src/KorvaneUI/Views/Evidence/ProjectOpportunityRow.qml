import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A build product or cache in one of the user's project folders: what it is, its size, its project, and how
// old the project's work is. A folder that is only named like a build product is drawn as uncertain.
Rectangle {
    id: row

    /// As `EvidencePresenter.projectRows` lists it.
    required property var opportunity
    readonly property color tint: opportunity.uncertain ? Theme.palette.caution : Theme.palette.accent

    implicitHeight: content.implicitHeight + 24
    radius: 16
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.StaticText
    Accessible.name: [opportunity.title, opportunity.sizeText, opportunity.path, opportunity.activityText,
                      opportunity.guidanceText].join(", ")

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 11
            color: row.opportunity.uncertain ? Theme.palette.cautionSoft : Theme.palette.accentSoft
            Layout.alignment: Qt.AlignTop
            Symbol {
                anchors.centerIn: parent
                name: row.opportunity.uncertain ? "questionmark.folder" : "folder.badge.gearshape"
                size: 15
                color: row.tint
            }
        }
        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Flow {
                spacing: 8
                Layout.fillWidth: true
                KText {
                    id: projectTitle
                    text: row.opportunity.title
                    size: 13.6
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    // Measured apart: a wrapped text's own width would follow the width given to it.
                    width: Math.min(Math.ceil(projectTitleWidth.advanceWidth) + 1, parent.width)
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
                name: row.opportunity.path
                size: 11.2
                weight: Font.Medium
                mono: true
                color: Theme.palette.ink4
                maximumLineCount: 1
                elide: Text.ElideMiddle
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                text: row.opportunity.activityText
                size: 11.8
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                text: row.opportunity.guidanceText
                size: 11.8
                weight: Font.Medium
                color: row.opportunity.uncertain ? Theme.palette.caution : Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
