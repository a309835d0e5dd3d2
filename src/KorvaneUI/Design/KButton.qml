import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// The dashboard's button: primary (accent gradient) or secondary (elevated fill with a line).
T.Button {
    id: control

    property bool primary: false
    property string symbol
    property real horizontalPadding_: 15
    property bool destructive: false

    // A label too long for the width given shrinks a little, then takes more lines, and only past four is cut
    // short. The toolbar keeps one height: its buttons stay on one line.
    property bool singleLine: false
    // A compact button is set lower; the lines of a wrapped label still have their room.
    property real oneLineHeight: 42

    // Held here, not read from the content: a control is sized from its own properties.
    readonly property real symbolRoom_: symbol !== "" ? 14 + 7 : 0
    readonly property bool wraps_: !singleLine && availableWidth > 0
                                   && oneLine.advanceWidth * 0.8 > availableWidth - symbolRoom_

    implicitHeight: Math.max(oneLineHeight, wraps_ ? implicitContentHeight + 20 : 0)
    implicitWidth: Math.max(42, implicitContentWidth + 2 * horizontalPadding_)
    leftPadding: horizontalPadding_
    rightPadding: horizontalPadding_
    focusPolicy: Qt.StrongFocus
    opacity: !enabled ? 0.48 : (down ? 0.86 : 1.0)
    scale: down ? 0.985 : 1.0

    Accessible.ignored: !visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    // A screen reader hears a disabled button as such, yet can still ask for its press: it is refused here.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    TextMetrics {
        id: oneLine
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(13) : 1
        font.weight: Font.DemiBold
        text: control.text
    }

    // A button wider than its content, as in a row of equal buttons, keeps the content in its middle. Symbol and
    // label are placed by bindings from the width, so that the label's lines follow it in one pass.
    contentItem: Item {
        id: content
        readonly property real room: Math.max(0, width - control.symbolRoom_)
        implicitWidth: control.symbolRoom_ + Math.ceil(oneLine.advanceWidth)
        implicitHeight: Math.max(14, label.implicitHeight)

        Symbol {
            visible: control.symbol !== ""
            name: control.symbol
            size: 14
            color: label.color
            // Beside the label's first line, at the start of its centred block.
            x: Math.max(0, (content.room - label.contentWidth) / 2)
            y: label.y + Math.max(0, ((label.lineCount > 0 ? label.contentHeight / label.lineCount
                                                            : label.height) - height) / 2)
        }
        KText {
            id: label
            x: control.symbolRoom_
            y: Math.round((content.height - height) / 2)
            width: content.room
            text: control.text
            size: 13
            weight: Font.DemiBold
            wrapMode: control.wraps_ ? Text.WordWrap : Text.NoWrap
            maximumLineCount: control.wraps_ ? 4 : 1
            // A label a little too long for its button shrinks before it wraps.
            fontSizeMode: control.wraps_ ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.fontSize(13) * 0.8)
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            color: control.primary ? Theme.palette.accentForeground
                                   : (control.destructive ? Theme.palette.review : Theme.palette.ink)
        }
    }

    background: Item {
        SoftShadow {
            visible: control.primary
            x: -blur
            y: -blur
            width: parent.width + 2 * blur
            height: parent.height + 2 * blur
            radius: 14
            blur: 14
            offsetY: 8
            color: Qt.rgba(Theme.palette.accent.r, Theme.palette.accent.g, Theme.palette.accent.b,
                           Theme.dark ? 0.18 : 0.24)
        }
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
