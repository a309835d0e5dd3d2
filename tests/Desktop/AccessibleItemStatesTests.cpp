#include "Desktop/AccessibleItemStates.h"
#include "Support/Qt/QtTesting.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtGui/private/qaccessiblebridgeutils_p.h>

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
            import QtQuick.Templates as T
            Item {
                property Item group: group
                property Item button: button
                property Item bar: bar
                property Item spinner: spinner
                property Item gauge: gauge
                property Item plain: plain
                property Item disclosure: disclosure
                property Item box: box
                property Item entry: entry
                property Item list: list
                property Item dialog: dialog.contentItem.parent
                property Item menu: menu.contentItem.parent
                property Item plainPopup: bare.contentItem.parent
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
                T.ComboBox {
                    id: box
                    model: ["English", "Français"]
                    currentIndex: 1
                    delegate: T.ItemDelegate {}
                    Accessible.role: Accessible.ComboBox
                    Accessible.name: "Language"
                }
                T.ItemDelegate { id: entry; Accessible.role: Accessible.ListItem; Accessible.name: "Deutsch" }
                Item {
                    id: list
                    Accessible.role: Accessible.List
                    Item { y: 40; Accessible.role: Accessible.ListItem; Accessible.name: "second" }
                    Item { y: 20; visible: false; Accessible.role: Accessible.ListItem; Accessible.name: "hidden" }
                    Item { y: 0; Accessible.role: Accessible.ListItem; Accessible.name: "first" }
                }
                T.Popup {
                    id: dialog
                    modal: true
                    readonly property int accessibleRole: Accessible.Dialog
                    readonly property string accessibleName: "Move selected items to Trash?"
                    contentItem: Item {}
                }
                T.Popup { id: bare; contentItem: Item {} }
                T.Popup {
                    id: menu
                    readonly property int accessibleRole: Accessible.PopupMenu
                    readonly property string accessibleName: "More"
                    contentItem: Item {}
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

// A combo box showed its choice to the eye only.
TEST_F(AccessibleItemStatesTest, AComboBoxSaysItsChoiceAsItsValue) {
    QAccessibleInterface* box = interfaceOf(item("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Value), "Français");
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), "Français");
    item("box")->setProperty("currentIndex", 0);
    EXPECT_EQ(box->textInterface()->text(0, -1), "English");
}

// The arrows moved a list's highlight, and a reader heard of no entry.
TEST_F(AccessibleItemStatesTest, AListsHighlightedEntryReadsAsSelectedAndFocused) {
    QAccessibleInterface* entry = interfaceOf(item("entry"));
    ASSERT_NE(entry, nullptr);
    for (const bool highlighted : {false, true}) {
        item("entry")->setProperty("highlighted", highlighted);
        EXPECT_TRUE(entry->state().selectable);
        EXPECT_EQ(entry->state().selected, highlighted) << "highlighted " << highlighted;
        EXPECT_EQ(entry->state().focused, highlighted) << "highlighted " << highlighted;
    }
}

// A list's entries came on the bus in the order that they were made, and a hidden one among them, sizeless.
TEST_F(AccessibleItemStatesTest, AListGivesItsEntriesInTheOrderDrawn) {
    QAccessibleInterface* list = interfaceOf(item("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "first");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "second");
    EXPECT_EQ(list->indexOfChild(list->child(1)), 1);
}

// A reader that set a bar drew a figure that was not true, and every bar offered to be moved.
TEST_F(AccessibleItemStatesTest, AProgressBarIsReadOnly) {
    QAccessibleInterface* bar = interfaceOf(item("bar"));
    ASSERT_NE(bar, nullptr);
    bar->valueInterface()->setCurrentValue(0.9);
    EXPECT_DOUBLE_EQ(item("bar")->property("value").toDouble(), 0.25);
    // Qt's bridge lists the item's own actions, and Increase and Decrease for anything with a value.
    EXPECT_EQ(QAccessibleBridgeUtils::effectiveActionNames(bar), bar->actionInterface()->actionNames());
    EXPECT_FALSE(
        QAccessibleBridgeUtils::performEffectiveAction(bar, QAccessibleActionInterface::increaseAction()));
    EXPECT_DOUBLE_EQ(item("bar")->property("value").toDouble(), 0.25);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(bar->valueInterface()->currentValue().toDouble(), 0.25);
}

// Every popup read as an unnamed dialog, modal or not.
TEST_F(AccessibleItemStatesTest, APopupReadsAsWhatItDeclares) {
    struct Case {
        const char* popup;
        QAccessible::Role role;
        const char* name;
        bool modal;
    };
    for (const Case& expected : {Case{"dialog", QAccessible::Dialog, "Move selected items to Trash?", true},
                                 Case{"menu", QAccessible::PopupMenu, "More", false},
                                 Case{"plainPopup", QAccessible::Dialog, "", false}}) {
        QAccessibleInterface* popup = interfaceOf(item(expected.popup));
        ASSERT_NE(popup, nullptr) << expected.popup;
        EXPECT_EQ(popup->role(), expected.role) << expected.popup;
        EXPECT_EQ(popup->text(QAccessible::Name), expected.name) << expected.popup;
        EXPECT_EQ(popup->state().modal, expected.modal) << expected.popup;
    }
}

// What Qt offers no reader, such as a plain item, stays out of its reach.
TEST_F(AccessibleItemStatesTest, AnItemWithoutAccessibilityStaysWithoutAnInterface) {
    EXPECT_EQ(interfaceOf(item("plain")), nullptr);
}

} // namespace
} // namespace korvane::testing
