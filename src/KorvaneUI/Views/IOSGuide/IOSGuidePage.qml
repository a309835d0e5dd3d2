import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// What cleanup can and cannot do on an iPhone: the controls iOS itself offers, step by step, and its limits.
// It only explains; nothing here changes anything.
Item {
    id: page

    required property DashboardPresenter presenter

    IOSGuidePresenter {
        id: guide
        dashboard: page.presenter
    }

    Glass {
        anchors.fill: parent
        radius: 16
        level: 1
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 14

            PanelCard {
                Layout.fillWidth: true
                title: Copy.current.text("iOS 정리 안내", "iOS cleanup guide")
                symbol: "iphone"

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("iOS 샌드박스 범위 안내", "Sandbox-aware iOS cleanup guide")
                        size: 20
                        weight: Font.DemiBold
                        wrapMode: Text.Wrap
                    }
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("iOS는 샌드박스 정책상 다른 앱의 캐시나 시스템 데이터를 직접 삭제할 수 없습니다. Apple이 제공하는 안전한 방법을 따라가세요.", "iOS sandboxing prevents direct deletion of other apps' caches or System Data. Follow Apple's supported paths instead.")
                        size: 15
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                    }
                }
            }

            // As many columns of at least 240 points as fit, all of one width.
            // A positioner holds the steps: a change of language replaces them, and a layout can still be
            // arranging one that the repeater has just destroyed. Fewer steps than columns share the width.
            EqualColumns {
                id: grid
                readonly property real available: content.width
                Layout.fillWidth: true
                columns: Math.max(1, Math.min(stepRepeater.count,
                                              Math.floor((available + columnSpacing) / (240 + columnSpacing))))
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    id: stepRepeater
                    // The items made so far: in a page read in the background they come after the count.
                    property int made: 0
                    onItemAdded: ++made
                    onItemRemoved: --made
                    model: guide.steps
                    delegate: IOSGuideStepCard {
                        required property var modelData
                        required property int index
                        step: modelData
                        width: grid.cellWidth
                        // The cards of a row are as tall as its tallest.
                        height: {
                            const first = index - index % grid.columns;
                            let tallest = implicitHeight;
                            for (let other = first; other < Math.min(first + grid.columns, stepRepeater.made); ++other) {
                                const neighbour = stepRepeater.itemAt(other);
                                if (neighbour)
                                    tallest = Math.max(tallest, neighbour.implicitHeight);
                            }
                            return tallest;
                        }
                    }
                }
            }

            PanelCard {
                Layout.fillWidth: true
                title: Copy.current.text("iOS에서 허용되는 작업", "What iOS allows")
                symbol: "checkmark.shield"
                tint: Theme.palette.safe

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    // A positioner holds the rows: a change of language replaces them, and a layout can still be
                    // arranging one that the repeater has just destroyed.
                    Column {
                        id: allowedRows
                        spacing: 8
                        Layout.fillWidth: true
                        Repeater {
                            id: allowedRowsRepeater
                            model: [
                                { symbol: "checkmark", text: Copy.current.text("Korvane이 만든 캐시와 임시 파일만 정리할 수 있습니다.", "Clean only this app's caches and temporary files.") },
                                { symbol: "list.bullet.clipboard", text: Copy.current.text("사진, 메시지, Safari, 앱 정리는 시스템 설정으로 안내합니다.", "Guide users to system settings for Photos, Messages, Safari, and app offloading.") },
                                { symbol: "exclamationmark.triangle", text: Copy.current.text("iOS에서는 Apple의 샌드박스 정책상 다른 앱 데이터나 임의의 시스템 데이터에 접근하거나 삭제할 수 없습니다.", "On iOS, Apple's sandbox prevents Korvane from reading or deleting other apps' data or arbitrary System Data.") },
                            ]
                            delegate: RowLayout {
                                required property var modelData
                                width: allowedRows.width
                                spacing: 8
                                LeadingSymbol {
                                    leads: allowedText
                                    name: modelData.symbol
                                    size: 14
                                    color: Theme.palette.ink2
                                }
                                KText {
                                    id: allowedText
                                    Layout.fillWidth: true
                                    text: modelData.text
                                    size: 15
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }

            PanelCard {
                Layout.fillWidth: true
                title: Copy.current.text("권장 사용자 작업", "Recommended user actions")
                symbol: "gearshape"
                tint: Theme.palette.caution

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("설정 > 일반 > iPhone 저장 공간에서 사용하지 않는 앱 정리, 큰 첨부파일 검토, 다운로드 미디어 삭제, Safari 웹 사이트 데이터 삭제를 진행하세요.", "Settings → General → iPhone Storage: offload unused apps, review large attachments, remove downloaded media, and clear Safari website data.")
                        size: 15
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                    }
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("앱은 Apple이 허용하는 범위에서 설정으로 안내할 수 있지만, iOS 샌드박스를 우회할 수는 없습니다.", "The app can explain these steps and point you to Settings paths, but it cannot bypass iOS sandboxing.")
                        size: 13
                        color: Theme.palette.ink4
                        wrapMode: Text.Wrap
                    }
                }
            }

        }
    }
}
