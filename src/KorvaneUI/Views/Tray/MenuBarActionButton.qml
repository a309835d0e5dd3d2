import QtQuick
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The popover's buttons: primary (accent gradient) or secondary (elevated fill with a line), as in the
// dashboard, but at the popover's smaller height.
T.Button {
    id: control

    property bool primary: false
    property string symbol
    /// How far a word too long for the button may shrink before it is broken; 1 breaks it at once.
    property real minimumScale: 1
    /// The width at which the longest word of the text fits once shrunk as far as it may, measured at the full
    /// size, so that a width chosen from it cannot feed back into the size.
    readonly property real fittingWidth: Math.ceil(longestWord.advanceWidth * minimumScale)
                                         + (symbol !== "" ? 20 : 0) + leftPadding + rightPadding + 2

    /// The width at which the whole text stands on one line at its full size.
    readonly property real oneLineWidth: Math.ceil(wholeText.advanceWidth) + (symbol !== "" ? 20 : 0)
                                         + leftPadding + rightPadding + 2

    TextMetrics {
        id: wholeText
        font: longestWord.font
        text: control.text
    }
    TextMetrics {
        id: longestWord
        font.family: label.font.family
        font.weight: label.font.weight
        font.pixelSize: Theme.fontSize(label.size)
        text: control.text.split(/\s+/).reduce((a, b) => a.length >= b.length ? a : b, "")
    }

    implicitHeight: Math.max(38, implicitContentHeight + 18)
    implicitWidth: implicitContentWidth + 28
    leftPadding: 14
    rightPadding: 14
    focusPolicy: Qt.StrongFocus
    opacity: !enabled ? 0.48 : (down ? 0.86 : 1.0)
    scale: down ? 0.985 : 1.0

    Accessible.ignored: !visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    // The label takes the width that the button leaves it, whatever its size, so that a long word can shrink
    // to it (down to `minimumScale`) before it is broken; the symbol stands just before the centred text.
    contentItem: Item {
        implicitWidth: label.implicitWidth + (control.symbol !== "" ? 20 : 0)
        implicitHeight: label.implicitHeight
        Symbol {
            visible: control.symbol !== ""
            x: label.x + (label.width - label.contentWidth) / 2 - 20
            // At the label's first line, however many it takes.
            y: label.y + (label.contentHeight / Math.max(1, label.lineCount) - height) / 2
            name: control.symbol
            size: 13
            color: label.color
        }
        FittingText {
            id: label
            x: control.symbol !== "" ? 20 : 0
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            size: 13
            weight: Font.DemiBold
            minimumScale: control.minimumScale
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            color: control.primary ? Theme.palette.accentForeground : Theme.palette.ink
        }
    }

    background: Item {
        Rectangle {
            visible: !control.primary
            anchors.fill: parent
            radius: 14
            color: Theme.palette.elevated1
            border.width: 1
            border.color: Theme.palette.line
        }
        DiagonalGradient {
            visible: control.primary
            anchors.fill: parent
            radius: 14
            colors: [Theme.palette.accent, Theme.palette.accentDeep]
        }
        FocusRing { target: control; radius_: 14 }
    }
}
