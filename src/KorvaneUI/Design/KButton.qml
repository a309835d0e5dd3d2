import QtQuick
import Korvane.Design
import QtQuick.Layouts
import QtQuick.Templates as T

// The dashboard's button: primary (accent gradient) or secondary (elevated fill with a line).
T.Button {
    id: control

    property bool primary: false
    property string symbol
    property real horizontalPadding_: 15
    property bool destructive: false

    // One height and one line: a label too long for the width given is cut short at its end.
    implicitHeight: 42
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

    // A button wider than its content, as in a row of equal buttons, keeps the content in its middle.
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 7
            Symbol {
                visible: control.symbol !== ""
                name: control.symbol
                size: 14
                color: label.color
            }
            KText {
                id: label
                text: control.text
                size: 13
                weight: Font.DemiBold
                maximumLineCount: 1
                // A label a little too long for its button shrinks before it is cut short.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.fontSize(13) * 0.8)
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
                color: control.primary ? Theme.palette.accentForeground
                                       : (control.destructive ? Theme.palette.review : Theme.palette.ink)
                Layout.fillWidth: true
            }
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
