import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// One insight file as a selectable card. Everything it shows arrives worded in `model`; it only asks for a new
// selection and waits for the model to pass it back.
Item {
    id: row

    property var model
    signal toggled()
    signal revealed()

    // Where the row is narrow, the size goes to the path's line, so that the name and the detail keep a
    // readable measure: some thirty letters of the name's font beside the symbol. Names are mostly in Latin
    // letters, which a Chinese or Japanese font's average would overstate.
    readonly property bool compact: mainWidth - main.leftPadding - main.rightPadding - 14 - 36 - 3 * 14 - 8
                                    - Math.ceil(sizeWidth.advanceWidth)
                                    < 30 / 26 * nameMetrics.advanceWidth("abcdefghijklmnopqrstuvwxyz")
    // The widths of the check box and of the texts beside its symbols, from the row's own width and its fixed
    // parts: a text that waits for the layouts to give it a width is made one line high and grows a pass
    // later, and a list that places the row as it is made would make and drop rows for ever.
    readonly property real mainWidth: Math.max(0, width - reveal.side - reveal.Layout.rightMargin)
    readonly property real textsWidth: Math.max(0, mainWidth - main.leftPadding - main.rightPadding - 14 - 36
                                                   - 2 * mainRow.spacing
                                                   - (compact ? 0 : mainRow.spacing + sizeLabel.Layout.leftMargin
                                                                    + sizeLabel.implicitWidth))

    readonly property color kindTint: Qt.rgba(model.kindColor.r, model.kindColor.g, model.kindColor.b, Theme.dark ? 0.18 : 0.12)

    implicitHeight: line.implicitHeight

    // The badges beside the whole name where they fit, else before the whole path, else on a line of their own.
    readonly property bool badgesBeside: Math.ceil(name.drawnWidth) + 1 + 8 + besideName.implicitWidth <= textsWidth
    readonly property bool badgesBeforePath: !badgesBeside
                                             && besidePath.implicitWidth + 8 + Math.ceil(pathText.drawnWidth) + 1
                                                <= textsWidth - (compact ? compactSize.implicitWidth + 8 : 0)

    // The safety's name and the row's badge, where there is one.
    component Badges: Row {
        spacing: 8
        CapsuleLabel {
            text: row.model.safetyName
            textSize: 10
            weight: Font.Medium
            mono: true
            upperCase: true
            horizontalPadding: 7
            verticalPadding: 2
            fill: row.kindTint
            ink: row.model.kindColor
            outline: Qt.rgba(row.model.kindColor.r, row.model.kindColor.g, row.model.kindColor.b, 0.8)
            Accessible.ignored: true
        }
        CapsuleLabel {
            visible: row.model.badgeText !== ""
            text: row.model.badgeText
            textSize: 10
            weight: Font.Medium
            mono: true
            upperCase: true
            horizontalPadding: 7
            verticalPadding: 2
            fill: Theme.palette.elevated3
            ink: Theme.palette.ink3
            outline: Theme.palette.line
            Accessible.ignored: true
        }
    }

    FontMetrics { id: nameMetrics; font: name.font }
    TextMetrics { id: sizeWidth; font: sizeLabel.font; text: sizeLabel.text }

    CardSurface {
        anchors.fill: parent
        radius: 14
        fillLevel: row.model.selected ? 3 : 2
        selected: row.model.selected
    }

    RowLayout {
        id: line
        width: parent.width
        spacing: 0

        // A check box to screen readers; the selection itself lives in the model.
        T.CheckBox {
            id: main
            checked: row.model.selected
            enabled: row.model.selectionEnabled
            nextCheckState: function() { return checkState }
            // What the reveal button leaves, however long the name and its badges are.
            width: row.mainWidth
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            implicitHeight: mainRow.implicitHeight + topPadding + bottomPadding
            leftPadding: 12
            rightPadding: 10
            topPadding: 10
            bottomPadding: 10
            opacity: enabled ? 1 : 0.72
            focusPolicy: Qt.StrongFocus
            onClicked: if (row.model.selectionEnabled) row.toggled()
            Accessible.name: row.model.accessibleLabel
            Accessible.onPressAction: main.clicked()
            Accessible.onToggleAction: main.clicked()
            Keys.onSpacePressed: main.clicked()
            Keys.onReturnPressed: main.clicked()
            background: Item { FocusRing { target: main; radius_: 12 } }

            contentItem: RowLayout {
                id: mainRow
                spacing: 14

                RowSelectionIndicator { isSelected: row.model.selected; isEnabled: row.model.selectionEnabled }
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 14
                    color: row.kindTint
                    Accessible.ignored: true
                    Symbol { anchors.centerIn: parent; name: row.model.kindSymbol; size: 17; color: row.model.kindColor }
                }
                ColumnLayout {
                    width: row.textsWidth
                    spacing: 4
                    Layout.fillWidth: true
                    // The badges beside the name where both fit its line, else at the head of the path's line
                    // where the path fits beside them, so that a long name costs the row no line of its own,
                    // else under the name. Placed by bindings, from the row's own width.
                    Item {
                        id: nameLine
                        width: row.textsWidth
                        Layout.fillWidth: true
                        implicitHeight: Math.max(name.implicitHeight, row.badgesBeside ? besideName.implicitHeight : 0)
                        NameText {
                            id: name
                            name: row.model.name
                            width: Math.min(Math.ceil(drawnWidth) + 1, nameLine.width)
                            anchors.verticalCenter: parent.verticalCenter
                            size: 13
                            weight: Font.DemiBold
                            maximumLineCount: 1
                            Accessible.ignored: true
                        }
                        Badges {
                            id: besideName
                            visible: row.badgesBeside
                            x: name.width + 8
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    Badges {
                        visible: !row.badgesBeside && !row.badgesBeforePath
                    }
                    Item {
                        width: row.textsWidth
                        Layout.fillWidth: true
                        implicitHeight: Math.max(pathText.implicitHeight, compactSize.visible ? compactSize.implicitHeight : 0,
                                                 row.badgesBeforePath ? besidePath.implicitHeight : 0)
                        Badges {
                            id: besidePath
                            visible: row.badgesBeforePath
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        NameText {
                            id: pathText
                            x: besidePath.visible ? besidePath.implicitWidth + 8 : 0
                            width: parent.width - x - (compactSize.visible ? compactSize.implicitWidth + 8 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.model.parentPath
                            size: 11
                            mono: true
                            color: Theme.palette.ink3
                            maximumLineCount: 1
                            Accessible.ignored: true
                        }
                        KText {
                            id: compactSize
                            visible: row.compact
                            x: parent.width - width
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.model.sizeText
                            // Of the path's line height, so that the row grows by nothing.
                            size: 11.5
                            weight: Font.Medium
                            mono: true
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }
                    }
                    KText {
                        width: row.textsWidth
                        text: row.model.detailText
                        size: 10.5
                        mono: true
                        color: Theme.palette.ink4
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
                KText {
                    id: sizeLabel
                    visible: !row.compact
                    text: row.model.sizeText
                    size: 15
                    weight: Font.Medium
                    mono: true
                    elide: Text.ElideNone
                    Layout.leftMargin: 8
                    Layout.minimumWidth: implicitWidth
                    Accessible.ignored: true
                }
            }
        }

        IconButton {
            id: reveal
            symbol: "folder"
            accessibleName: row.model.revealTitle
            // The rows' buttons read alike: the item tells them apart, by its folder too, as copies share a name.
            accessibleDescription: row.model.parentPath === "" ? row.model.name
                                   : row.model.parentPath.replace(/\/$/, "") + "/" + row.model.name
            side: 30
            symbolSize: 14
            Layout.rightMargin: 12
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            onClicked: row.revealed()
        }
    }
}
