#include "Desktop/AccessibleItemStates.h"
#include "Support/Qt/QtTesting.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace korvane::testing {
namespace {

class AccessibleItemStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        installAccessibleItemStates();
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                property Item group: group
                property Item button: button
                property Item bar: bar
                property Item spinner: spinner
                property Item gauge: gauge
                property Item plain: plain
                property Item disclosure: disclosure
                Item {
                    id: group
                    Item { id: button; Accessible.role: Accessible.Button; Accessible.name: "Move" }
                }
                Item {
                    id: bar
                    property real value: 0.25
                    readonly property real from: 0
                    readonly property real to: 1
                    Accessible.role: Accessible.ProgressBar
                }
                Item { id: spinner; Accessible.role: Accessible.ProgressBar }
                Item {
                    id: gauge
                    property real value: 0.5
                    readonly property real from: 0
                    readonly property real to: 1
                    Accessible.name: "Used"
                }
                Item { id: plain }
                Item {
                    id: disclosure
                    property bool expanded: false
                    Accessible.role: Accessible.Button
                }
            })",
                          QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }

    QQuickItem* item(const char* name) const { return root->property(name).value<QQuickItem*>(); }
    static QAccessibleInterface* interfaceOf(QQuickItem* item) {
        return QAccessible::queryAccessibleInterface(item);
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

// Qt 6.4 read a dimmed button as available, so a screen reader offered a press that did nothing. (That the
// change is sent needs a desktop's accessibility bus: the end-to-end roads hear it.)
TEST_F(AccessibleItemStatesTest, AnItemInsideADisabledParentReadsAsDisabled) {
    QAccessibleInterface* button = interfaceOf(item("button"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->state().disabled);
    EXPECT_EQ(button->text(QAccessible::Name), "Move");
    for (const bool enabled : {false, true}) {
        item("group")->setEnabled(enabled);
        EXPECT_EQ(button->state().disabled, !enabled) << "enabled " << enabled;
    }
}

// A progress bar's figure was only in its description; a reader asks for the value and its range.
TEST_F(AccessibleItemStatesTest, AProgressBarGivesItsValueAgainstItsRange) {
    QAccessibleInterface* bar = interfaceOf(item("bar"));
    ASSERT_NE(bar, nullptr);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 1);
    item("bar")->setProperty("value", 0.5);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.5);

    // Qt tells of a bar's value as the bar is made, before its role is set: one that names its range gives
    // it.
    QAccessibleInterface* gauge = interfaceOf(item("gauge"));
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(gauge->valueInterface()->currentValue().toDouble(), 0.5);

    // A bar without a figure, such as a spinner, has no value to give.
    QAccessibleInterface* spinner = interfaceOf(item("spinner"));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->valueInterface(), nullptr);
}

// A disclosure's chevron told the eye whether it was open, and nothing told the ear.
TEST_F(AccessibleItemStatesTest, ADisclosureSaysWhetherItIsOpen) {
    QAccessibleInterface* disclosure = interfaceOf(item("disclosure"));
    ASSERT_NE(disclosure, nullptr);
    EXPECT_TRUE(disclosure->state().expandable);
    EXPECT_FALSE(disclosure->state().expanded);
    item("disclosure")->setProperty("expanded", true);
    EXPECT_TRUE(disclosure->state().expanded);
    EXPECT_FALSE(interfaceOf(item("button"))->state().expandable);
}

// What Qt offers no reader, such as a plain item, stays out of its reach.
TEST_F(AccessibleItemStatesTest, AnItemWithoutAccessibilityStaysWithoutAnInterface) {
    EXPECT_EQ(interfaceOf(item("plain")), nullptr);
}

} // namespace
} // namespace korvane::testing
