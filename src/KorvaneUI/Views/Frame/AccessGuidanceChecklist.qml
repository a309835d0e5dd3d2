import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the user can do about items that were skipped for access, one numbered step a row. The caller draws
// the card around it, and shows it only when there are steps.
ColumnLayout {
    id: checklist

    /// As `accessGuidanceRows` makes them.
    required property var steps
    /// The ids of the rows whose sample paths are open. A changed step has a new id, so it starts closed.
    property var expandedRows: ({})

    signal openPrivacySettings()
    signal copyPaths(var paths)

    spacing: 8

    RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Symbol { name: "checklist"; size: 14; color: Theme.palette.ink }
        KText {
            text: Copy.current.permissionStepsTitle()
            size: 15
            weight: Font.DemiBold
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
    }
    KText {
        text: Copy.current.permissionStepsIntro()
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    // A positioner holds the steps: a change of access replaces them, and a layout can still be arranging
    // one that the repeater has just destroyed.
    Column {
        id: stepRows
        spacing: 8
        visible: stepRowsRepeater.count > 0
        Layout.fillWidth: true
        Repeater {
            id: stepRowsRepeater
            model: checklist.steps
            delegate: AccessGuidanceStepRow {
                required property var modelData
                step: modelData
                expanded: checklist.expandedRows[modelData.id] === true
                width: stepRows.width
                onToggled: {
                    const rows = Object.assign({}, checklist.expandedRows);
                    rows[modelData.id] = !expanded;
                    checklist.expandedRows = rows;
                }
                onOpenPrivacySettings: checklist.openPrivacySettings()
                onCopyPaths: checklist.copyPaths(modelData.samplePaths)
            }
        }
    }
}
