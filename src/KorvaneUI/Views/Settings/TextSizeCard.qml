import QtQuick
import Korvane.Design
import Korvane.Views

// The text scale of the dashboard, with one line drawn at the size that the choice gives.
SettingsCard {
    id: card

    required property SettingsPresenter settings
    readonly property string explanation: Copy.current.text("대시보드와 메뉴 막대 패널의 글자 크기입니다. 표준/크게/아주 크게 중 선택하세요.", "The default is larger now. Choose Standard, Large, or Extra Large for the dashboard and menu bar panel.")

    title: Copy.current.text("글자 크기", "Text size")
    symbol: "textformat.size"

    KText {
        text: card.explanation
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        width: card.contentWidth
    }
    SegmentedPicker {
        options: card.settings.textScales
        currentIndex: card.settings.textScaleIndex
        accessibleName: card.title
        accessibleDescription: card.explanation
        onChosen: index => card.settings.chooseTextScale(index)
        width: card.contentWidth
    }
    Rectangle {
        implicitHeight: preview.implicitHeight + 20
        radius: 10
        color: Theme.palette.elevated2
        width: card.contentWidth
        Accessible.role: Accessible.StaticText
        Accessible.name: card.settings.textPreviewLabel

        KText {
            id: preview
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            text: Copy.current.text("미리보기: 대용량 파일 3.2GB 발견", "Preview: Found a 3.2 GB large file")
            // The setting's own step, whatever else scales the other texts.
            font.pixelSize: card.settings.textPreviewPixelSize
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(card.settings.textPreviewPixelSize * 0.6)
            Accessible.ignored: true
        }
    }
}
