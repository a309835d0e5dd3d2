import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One step of the access checklist: its number, title and explanation, the sample paths when it has some, and
// the settings link on the step that asks for access.
Item {
    id: row

    /// One of `accessGuidanceRows`.
    required property var step
    required property bool expanded

    signal toggled()
    signal openPrivacySettings()
    signal copyPaths()

    implicitHeight: content.implicitHeight + 18

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.palette.elevated3
        border.color: Theme.palette.line
        border.width: 1
    }
    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 9
        spacing: 5

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            // Read as one: the number, the title and what to do.
            Accessible.role: Accessible.StaticText
            Accessible.name: row.step.number + ", " + row.step.title + ". " + row.step.detail

            // The number and the symbol sit on the title's first line, however many lines it takes. In a narrow
            // card the number stands above, so that the title keeps the width that its words need.
            GridLayout {
                readonly property bool stacked: row.width < 320
                columns: stacked ? 1 : 2
                columnSpacing: 8
                rowSpacing: 3
                Layout.fillWidth: true
                FontMetrics { id: numberMetrics; font: number.font }
                FontMetrics { id: titleMetrics; font: title.font }
                KText {
                    id: number
                    text: row.step.number
                    size: 10.5
                    weight: Font.Medium
                    mono: true
                    color: Theme.palette.ink4
                    topPadding: parent.stacked ? 0 : Math.max(0, titleMetrics.ascent - numberMetrics.ascent)
                    Layout.alignment: Qt.AlignTop
                    Accessible.ignored: true
                }
                RowLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Symbol {
                        name: row.step.symbol
                        size: 13
                        color: Theme.palette.ink2
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: Math.max(0, (titleMetrics.height - size) / 2)
                    }
                    KText {
                        id: title
                        text: row.step.title
                        size: 14
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        Accessible.ignored: true
                    }
                }
            }
            KText {
                text: row.step.detail
                size: 13
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
        SamplePathsDisclosure {
            visible: row.step.samplePaths.length > 0
            title: row.step.samplePathsTitle
            paths: row.step.samplePaths
            expanded: row.expanded
            Layout.fillWidth: true
            onToggled: row.toggled()
            onCopyPaths: row.copyPaths()
        }
        PrivacySettingsLink {
            visible: row.step.opensPrivacySettings
            Layout.alignment: Qt.AlignLeft
            onClicked: row.openPrivacySettings()
        }
    }
}
