#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

// The storage card sets its rows of tiles as tall as the tallest tile, from each tile's own height. A tile
// whose height came from what a Flow or a layout had laid out would give it a pass late, after the row had
// taken the old one, and at some widths the two go round each other until Qt gives up.
namespace korvane::testing {
namespace {

struct Case {
    const char* title;
    const char* grade;
    const char* detail;
};

// Titles of one word and of several, a grade that fits beside the title and one that goes under it.
constexpr Case cases[] = {
    {"Caches", "", "App and browser caches · 12 items"},
    {"Developer Artifacts", "Review", "Build and derived data · 3 items"},
    {"Entwicklungsartefakte", "Manuelle Prüfung", "Build- und abgeleitete Daten · 3 Elemente"},
    {"大容量ファイル", "安全", "サイズ順の確認対象 · 5 件"},
};
constexpr double widths[] = {120, 150, 190, 260, 420};

struct HomeTileTest : ::testing::Test {
    HomeTileTest() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    std::unique_ptr<QQuickWindow> window;
    QQmlEngine engine;
};

TEST_F(HomeTileTest, TakesItsHeightFromItsTextsAndItsWidthInThePassThatGivesTheWidth) {
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Korvane.Views
Window {
    width: 600
    height: 400
    visible: true
    required property var tileData
    property alias tile: tile
    HomeTile { id: tile; tile: tileData; width: 200 }
})",
                      QUrl());
    for (const Case& one : cases) {
        for (const double from : widths) {
            const QVariantMap data{{"title", QString::fromUtf8(one.title)},
                                   {"gradeText", QString::fromUtf8(one.grade)},
                                   {"gradeKind", "caution"},
                                   {"role", "neutral"},
                                   {"symbol", "hammer"},
                                   {"valueText", "1.2 GB"},
                                   {"detailText", QString::fromUtf8(one.detail)},
                                   {"accessibilityLabel", QString::fromUtf8(one.title)}};
            window.reset(qobject_cast<QQuickWindow*>(
                component.createWithInitialProperties({{QStringLiteral("tileData"), data}})));
            ASSERT_TRUE(window) << component.errorString().toStdString();
            auto* tile = window->property("tile").value<QQuickItem*>();
            // The grid gives a tile at least the width that holds its title's longest word at its full size.
            const double least = tile->property("leastWidth").toDouble();
            if (from < least)
                continue;
            tile->setWidth(from);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            QTest::qWait(50);
            for (const double to : widths) {
                if (to < least)
                    continue;
                SCOPED_TRACE(std::string(one.title) + " from " + std::to_string(from) + " to " +
                             std::to_string(to));
                tile->setWidth(to);
                // Read before the window polishes anything.
                const double atOnce = tile->implicitHeight();
                QTest::qWait(50);
                EXPECT_EQ(atOnce, tile->implicitHeight());
                EXPECT_GE(tile->implicitHeight(), 96);
                // Nothing of it lies below its foot.
                for (QQuickItem* part : tile->childItems()) {
                    if (part->isVisible()) {
                        EXPECT_LE(part->y() + part->height(), tile->implicitHeight() - 13 + 0.5);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace korvane::testing
