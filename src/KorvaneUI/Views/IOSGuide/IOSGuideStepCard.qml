import QtQuick
import Korvane.Design

// One step of the iOS guide: who does it, whose action it is, where to find it and what to mind.
Rectangle {
    id: card

    required property var step

    // The width the texts take, from the card's own, and the height from their own heights at it, in the pass
    // that gives the width: a height read from what a layout or a Flow laid out comes a pass later.
    readonly property real textWidth: Math.max(0, width - 32 - 32 - 12)
    implicitHeight: Math.max(32, texts.reckonedHeight) + 32
    radius: 14
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.Grouping
    Accessible.name: step.title

    component Badge: Rectangle {
        property alias text: label.text
        property color ink
        implicitWidth: label.implicitWidth + 14
        implicitHeight: label.implicitHeight + 4
        radius: height / 2
        KText {
            id: label
            anchors.centerIn: parent
            size: 10
            weight: Font.Medium
            mono: true
            color: parent.ink
        }
    }

    Row {
        id: row
        x: 16
        y: 16
        spacing: 12

        Rectangle {
            implicitWidth: 32
            implicitHeight: 32
            radius: 14
            color: Theme.palette.accentSoft
            Accessible.ignored: true
            Symbol { anchors.centerIn: parent; name: card.step.symbol; size: 16; color: Theme.palette.accent }
        }

        Column {
            id: texts
            readonly property real reckonedHeight: {
                let sum = 0;
                let shown = 0;
                for (let index = 0; index < children.length; ++index) {
                    const part = children[index];
                    if (part.visible) {
                        sum += part.reckonedHeight !== undefined ? part.reckonedHeight : part.height;
                        ++shown;
                    }
                }
                return sum + Math.max(0, shown - 1) * spacing;
            }
            width: card.textWidth
            spacing: 3

            KText {
                width: card.textWidth
                text: card.step.title
                size: 15
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            WrappingFlow {
                givenWidth: card.textWidth
                spacing: 6
                Badge { text: card.step.actorTitle; color: Theme.palette.accentSoft; ink: Theme.palette.accent }
                Badge {
                    text: card.step.sourceTitle
                    color: Theme.palette.elevated3
                    ink: card.step.isAppleSupported ? Theme.palette.safe : Theme.palette.accent
                }
            }
            KText {
                width: card.textWidth
                text: card.step.path
                size: 11
                mono: true
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
            }
            KText {
                width: card.textWidth
                text: card.step.detail
                size: 13
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
            }
            KText {
                width: card.textWidth
                text: card.step.supportedAction
                size: 12.5
                weight: Font.Medium
                color: Theme.palette.ink2
                wrapMode: Text.Wrap
            }
            KText {
                width: card.textWidth
                text: card.step.safetyNote
                size: 12
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
            }
        }
    }
}
