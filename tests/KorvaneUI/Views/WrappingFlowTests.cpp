#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

// A card's layout sets a flow of pickers and badges as tall as the flow says. A flow whose height came from
// what it had laid out would give it a pass late, after the layout had taken the old one, and at some widths
// the two go round each other until Qt gives up.
namespace korvane::testing {
namespace {

constexpr double widths[] = {90, 140, 230, 310, 500, 900};

TEST(WrappingFlowTest, TakesItsHeightFromItsPartsAndItsWidthInThePassThatGivesTheWidth) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Parts of several widths and heights, one wider than the narrowest width, one hidden and a repeater.
    component.setData(R"(
import QtQuick
import QtQuick.Layouts
import Korvane.Design
Window {
    width: 1000
    height: 600
    visible: true
    property alias holder: holder
    property alias flow: flow
    property real given: 300
    ColumnLayout {
        id: holder
        width: given
        spacing: 0
        Rectangle { implicitWidth: 10; implicitHeight: 20 }
        WrappingFlow {
            id: flow
            givenWidth: given
            spacing: 8
            Rectangle { width: 120; height: 30 }
            Rectangle { width: 60; height: 44 }
            Rectangle { width: 95; height: 30; visible: false }
            Repeater { model: 3; Rectangle { width: 70 + 40 * index; height: 26 + index } }
            Rectangle { width: 200; height: 30 }
        }
        Rectangle { implicitWidth: 10; implicitHeight: 20 }
    }
})",
                      QUrl());
    for (const double from : widths) {
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->setProperty("given", from);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(30);
        auto* flow = window->property("flow").value<QQuickItem*>();
        auto* holder = window->property("holder").value<QQuickItem*>();
        for (const double to : widths) {
            SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
            window->setProperty("given", to);
            // Read before the window polishes anything.
            const double atOnce = flow->height();
            QTest::qWait(30);
            EXPECT_EQ(atOnce, flow->height());
            // The layout around it takes that height, once.
            EXPECT_EQ(20 + atOnce + 20, holder->implicitHeight());
            // Its parts, once laid out, fill it to its foot and no further.
            double foot = 0;
            for (QQuickItem* part : flow->childItems())
                if (part->isVisible() && part->width() > 0)
                    foot = std::max(foot, part->y() + part->height());
            EXPECT_EQ(foot, flow->height());
        }
    }
}

} // namespace
} // namespace korvane::testing
