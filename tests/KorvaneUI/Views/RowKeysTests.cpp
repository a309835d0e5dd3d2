#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

// A lazy list lets go of a row that the wheel scrolls out of its view, and keeps the item to draw another
// row, or ends it. A row item that held the focus must not go on holding it: Space would tick whatever row it
// then draws, and the keys would lose their place.
namespace korvane::testing {
namespace {

constexpr const char* listSource = R"(
import QtQuick
import Korvane.Design

Window {
    width: 420
    height: 300
    visible: true
    property var ticked: []
    property alias list: list
    // The rows that have controls.
    property int firstControlled: 0
    property int lastControlled: 199
    property bool controlBefore: false
    // A group's heading, shorter than the rows under it.
    property int firstHeight: 44

    Rectangle {
        objectName: "before"
        x: 380
        width: 30
        height: 30
        activeFocusOnTab: controlBefore
    }
    KorvaneList {
        id: list
        width: parent.width
        height: 256
        model: 200
        delegate: Item {
            id: row
            required property int index
            width: ListView.view.width
            height: index === 0 ? firstHeight : 44
            Rectangle {
                objectName: "tick"
                width: 30
                height: 30
                activeFocusOnTab: row.index >= firstControlled && row.index <= lastControlled
                Keys.onSpacePressed: ticked = ticked.concat([row.index])
            }
            Rectangle {
                objectName: "details"
                x: 40
                width: 30
                height: 30
                activeFocusOnTab: row.index >= firstControlled && row.index <= lastControlled
            }
        }
    }
    Rectangle {
        objectName: "after"
        y: 264
        width: 30
        height: 30
        activeFocusOnTab: true
    }
}
)";

struct RowKeysTest : ::testing::TestWithParam<bool> {
    RowKeysTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(listSource, QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.beginCreate(engine.rootContext())));
        EXPECT_TRUE(window) << component.errorString().toStdString();
        if (!window)
            return;
        list = window->property("list").value<QQuickItem*>();
        list->setProperty("reuseItems", GetParam());
        component.completeCreate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QQuickItem* row(int index) const {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    QQuickItem* control(int index, const char* name) const {
        QQuickItem* made = row(index);
        if (!made)
            return nullptr;
        for (QQuickItem* child : made->childItems())
            if (child->objectName() == QLatin1String(name))
                return child;
        return nullptr;
    }

    /// The row that the focused item draws, -1 when the focus is in no row.
    int focusedRow() const {
        for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem())
            if (item->parentItem() == list->property("contentItem").value<QQuickItem*>())
                return item->property("index").toInt();
        return -1;
    }

    bool inView(QQuickItem* item) const {
        const QRectF place = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
        return place.top() >= 0 && place.bottom() <= list->height();
    }

    void wheelTo(int index) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        QTest::qWait(50);
    }

    QList<int> ticked() const {
        QList<int> rows;
        for (const QVariant& row : window->property("ticked").toList())
            rows.append(row.toInt());
        return rows;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* list = nullptr;
};

TEST_P(RowKeysTest, ARowScrolledAwayWithTheFocusNeitherKeepsItForAnotherRowNorLosesItsPlace) {
    ASSERT_TRUE(window && list);
    for (const char* name : {"tick", "details"}) {
        SCOPED_TRACE(name);
        wheelTo(0);
        QQuickItem* start = control(3, name);
        ASSERT_TRUE(start);
        start->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusedRow(), 3);

        wheelTo(120);
        const int drawn = focusedRow();
        EXPECT_TRUE(drawn == -1 || drawn == 3) << "the focused item now draws row " << drawn;
        QTest::keyClick(window.get(), Qt::Key_Space);
        EXPECT_THAT(ticked(), ::testing::IsEmpty());

        // The keys go on from the row that had the focus, to the same place of a row, and bring it in view.
        QTest::keyClick(window.get(), Qt::Key_Down);
        EXPECT_EQ(focusedRow(), 4);
        QQuickItem* next = control(4, name);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->hasActiveFocus());
        EXPECT_TRUE(inView(next));

        wheelTo(150);
        QTest::keyClick(window.get(), Qt::Key_End);
        EXPECT_EQ(focusedRow(), 199);
        QTest::keyClick(window.get(), Qt::Key_Space);
        const bool ticks = std::string_view(name) == "tick";
        EXPECT_EQ(ticked(), ticks ? QList<int>{199} : QList<int>{}) << "Space after End";

        wheelTo(20);
        QTest::keyClick(window.get(), Qt::Key_Backtab);
        EXPECT_EQ(focusedRow(), ticks ? 198 : 199) << "Shift+Tab";
        window->setProperty("ticked", QVariantList());
    }
}

// Tab from the one row that has controls goes past every later row, each made and brought into view in turn,
// which lets go of the focused row, and on out of the list.
TEST_P(RowKeysTest, TabPastRowsWithoutControlsLeavesTheListThoughItsRowWasLetGoOf) {
    ASSERT_TRUE(window && list);
    window->setProperty("firstControlled", 3);
    window->setProperty("lastControlled", 3);
    QQuickItem* start = control(3, "details");
    ASSERT_TRUE(start);
    start->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("after"));
    // And back: from the row's first control past the rows above it, out of the list to the only other
    // control.
    wheelTo(0);
    QQuickItem* first = control(3, "tick");
    ASSERT_TRUE(first);
    first->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Backtab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("after"));
}

// The same with a control before the list too: a Tab that the list left to the window would go round to
// whatever comes first in it.
TEST_P(RowKeysTest, TabPastRowsWithoutControlsGoesOnToTheControlAfterTheListAndBackToTheOneBefore) {
    ASSERT_TRUE(window && list);
    window->setProperty("controlBefore", true);
    window->setProperty("firstControlled", 3);
    window->setProperty("lastControlled", 3);
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        wheelTo(0);
        QQuickItem* start = control(3, forward ? "details" : "tick");
        ASSERT_TRUE(start);
        start->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_TRUE(window->activeFocusItem());
        EXPECT_EQ(window->activeFocusItem()->objectName(),
                  forward ? QStringLiteral("after") : QStringLiteral("before"));
    }
}

// The list that takes the focus from its row while it stands still, as a change of the list or its page
// makes it, keeps no place for that row once it is out of view: the focus goes to a neighbour that shows.
// Only a row that the user scrolls away keeps its place.
TEST_P(RowKeysTest, ARowTakenFromTheListWhileItStandsStillKeepsNoPlace) {
    ASSERT_TRUE(window && list);
    QQuickItem* start = control(3, "tick");
    ASSERT_TRUE(start);
    start->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusedRow(), 3);
    list->forceActiveFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(list->property("moving").toBool());
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 150), Q_ARG(int, 0));
    QTest::qWait(50);
    QVariant kept;
    QMetaObject::invokeMethod(list, "keepsFocusPlace", Q_RETURN_ARG(QVariant, kept));
    EXPECT_FALSE(kept.toBool());
}

// PageUp measures a view's height as PageDown does, so that it comes back to a heading shorter than the rows:
// it once went from the row that PageDown reached to the row under the heading.
TEST_P(RowKeysTest, PageUpComesBackToTheShortHeadingThatPageDownLeft) {
    ASSERT_TRUE(window && list);
    window->setProperty("firstHeight", 20);
    QTest::qWait(50);
    QQuickItem* heading = control(0, "details");
    ASSERT_TRUE(heading);
    heading->forceActiveFocus(Qt::TabFocusReason);
    QList<int> rows;
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp}) {
        QTest::keyClick(window.get(), key);
        rows.append(focusedRow());
        QQuickItem* focus = window->activeFocusItem();
        ASSERT_TRUE(focus);
        EXPECT_TRUE(inView(focus)) << "row " << rows.last();
        EXPECT_EQ(focus->objectName(), QStringLiteral("details"));
    }
    ASSERT_EQ(rows.size(), 4);
    EXPECT_GT(rows[0], 0);
    EXPECT_GT(rows[1], rows[0]);
    EXPECT_LE(rows[2], rows[0]) << "PageUp from row " << rows[1];
    EXPECT_EQ(rows[3], 0) << "PageUp from row " << rows[2];
}

INSTANTIATE_TEST_SUITE_P(Lists, RowKeysTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ReusingItsRows" : "EndingItsRows";
                         });

} // namespace
} // namespace korvane::testing
