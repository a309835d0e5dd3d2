#include "Desktop/FilePanels.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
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

/// Shows the save panel, says which folder it opened in, and either cancels it or saves as `name` there.
QString saveIn(const FileURL& startFolder, const QString& name = {}) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!panel)
            return;
        shown = panel->directory().absolutePath();
        if (name.isEmpty()) {
            panel->reject();
        } else {
            panel->selectFile(shown + QLatin1Char('/') + name);
            static_cast<QDialog*>(panel)->accept();
        }
    });
    FilePanels::chooseSaveLocation(QStringLiteral("Save"), QStringLiteral("a.json"), QStringLiteral("json"),
                                   {}, startFolder);
    return shown;
}

// Qt's panel would open in the folder that the program was started in: a source tree, or "/".
TEST(FilePanels, TheSavePanelOpensWhereTheLastFileOfThisRunWent) {
    const TemporaryHome home;
    const QString start = QString::fromStdString(home.folder("Start").path());
    const QString elsewhere = QString::fromStdString(home.folder("Elsewhere").path());
    const QString working = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.folder("Working").path()));

    EXPECT_EQ(saveIn(home.url("Start")), start);
    // A cancelled panel changes nothing; a file saved elsewhere is where the next panel opens.
    EXPECT_EQ(saveIn(home.url("Start")), start);
    QTimer::singleShot(0, [&] {
        auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(panel, nullptr);
        panel->setDirectory(elsewhere);
        panel->selectFile(elsewhere + QStringLiteral("/b.json"));
        static_cast<QDialog*>(panel)->accept();
    });
    const auto saved = FilePanels::chooseSaveLocation(QStringLiteral("Save"), QStringLiteral("a.json"),
                                                      QStringLiteral("json"), {}, home.url("Start"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, home.url("Elsewhere/b.json"));
    EXPECT_EQ(saveIn(home.url("Start")), elsewhere);
    QDir::setCurrent(working);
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
