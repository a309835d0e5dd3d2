import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One category of the scan: what it holds and, for developer data, what removing it costs.
ColumnLayout {
    id: entry

    /// As `EvidencePresenter.categoryGuide` lists it.
    required property var category
    readonly property color tint: category.tint === "caution" ? Theme.palette.caution : Theme.palette.accent

    spacing: 3

    RowLayout {
        spacing: 7
        Layout.fillWidth: true
        Symbol { name: entry.category.symbol; size: 13; color: entry.tint }
        KText {
            text: entry.category.title
            size: 15
            weight: Font.DemiBold
            color: entry.tint
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
    KText {
        text: entry.category.explanation
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: entry.category.guidanceTitle !== undefined
        spacing: 3
        Layout.fillWidth: true
        Layout.topMargin: 3
        Accessible.role: Accessible.StaticText
        Accessible.name: entry.category.guidanceAccessibleName || ""

        KText {
            text: Copy.current.text("개발자 정리 안내", "Developer cleanup guidance").toUpperCase()
            size: 10
            weight: Font.DemiBold
            mono: true
            color: entry.tint
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        KText {
            text: entry.category.guidanceTitle || ""
            size: 12.5
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        KText {
            text: entry.category.guidanceBody || ""
            size: 12.5
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
