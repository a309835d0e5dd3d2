import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A status row of a settings card: a title over a detail of two lines at most, and what the caller puts at
// its trailing edge, which never shrinks.
Rectangle {
    id: settingsRow

    property string title
    property string detail
    /// The detail as it is read out, where it holds a name that is drawn marked.
    property string spokenDetail: Theme.spokenText(detail)
    default property alias accessory: accessories.data

    // The texts take what the accessories leave, from the row's own width: a layout made a little at a time can
    // miss a detail that wraps as its width comes, and keep the height it had before.
    readonly property real textWidth: Math.max(0, width - 2 * 14 - accessories.width - 16)

    implicitHeight: Math.max(texts.implicitHeight, accessories.implicitHeight) + 22
    radius: 12
    color: Theme.palette.elevated2
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: spokenDetail

    Column {
        id: texts
        x: 14
        y: (settingsRow.height - height) / 2
        width: settingsRow.textWidth
        spacing: 3
        KText {
            width: settingsRow.textWidth
            text: settingsRow.title
            size: 13.5
            weight: Font.DemiBold
            maximumLineCount: 1
        }
        KText {
            width: settingsRow.textWidth
            text: settingsRow.detail
            Accessible.name: settingsRow.spokenDetail
            size: 11.5
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
    // A layout, so that accessories of different heights stand centred on one another.
    RowLayout {
        id: accessories
        x: settingsRow.width - 14 - width
        y: (settingsRow.height - height) / 2
        spacing: 8
    }
}
