#include "Desktop/FilePanels.h"
#include "Support/Qt/QtTesting.h"

#include <QApplication>
#include <QFileDialog>
#include <QWindow>

// The panels are widgets, which need a graphical application; drawn nowhere.
std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace korvane::testing {
namespace {

// On Wayland a panel without an owner is a window of its own, which the compositor may put behind the
// window that it blocks: that window then takes no clicks and says nothing.
TEST(FilePanels, APanelBelongsToTheWindowThatOpenedIt) {
    QWindow window;
    window.show();
    window.requestActivate();
    ASSERT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == &window; }));

    QFileDialog panel;
    panel.setOptions(QFileDialog::DontUseNativeDialog);
    FilePanels::attachToOwner(panel);
    ASSERT_NE(panel.windowHandle(), nullptr);
    EXPECT_EQ(panel.windowHandle()->transientParent(), &window);
    // Showing it keeps the owner.
    panel.show();
    EXPECT_EQ(panel.windowHandle()->transientParent(), &window);
    panel.hide();
}

TEST(FilePanels, APopupWithTheFocusStandsForItsWindow) {
    QWindow window;
    window.show();
    QWindow popup;
    popup.setFlags(Qt::Tool);
    popup.setTransientParent(&window);
    popup.show();
    popup.requestActivate();
    ASSERT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == &popup; }));
    EXPECT_EQ(FilePanels::ownerWindow(), &window);
}

TEST(FilePanels, WithoutAFocusTheShownWindowOwnsThePanel) {
    QWindow hidden;
    QWindow tool;
    tool.setFlags(Qt::Tool);
    tool.show();
    QWindow window;
    window.show();
    if (QGuiApplication::focusWindow())
        GTEST_SKIP() << "this platform gave a window the focus by itself";
    EXPECT_EQ(FilePanels::ownerWindow(), &window);
}

TEST(FilePanels, WithNoWindowShownAPanelStandsAlone) {
    EXPECT_EQ(FilePanels::ownerWindow(), nullptr);
    QFileDialog panel;
    panel.setOptions(QFileDialog::DontUseNativeDialog);
    FilePanels::attachToOwner(panel);
    EXPECT_TRUE(!panel.windowHandle() || !panel.windowHandle()->transientParent());
}

} // namespace
} // namespace korvane::testing
