#include "Desktop/FilePanels.h"
#include "Desktop/QtTranslations.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <cstdio>
#include <functional>

// The panels are widgets, which need a graphical application; drawn nowhere.
std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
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

/// Answers Qt's panel once it shows. It shows only after the portal was asked for, so a call made before then
/// would find none.
void whenThePanelShows(std::function<void(QFileDialog&)> answer) {
    // First as soon as the panel's own loop runs, as a person would see it; then every few milliseconds.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        if (auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*panel);
        } else {
            poll->setInterval(10);
        }
    });
    poll->start();
}

/// Shows the save panel, says which folder it opened in, and either cancels it or saves as `name` there.
QString saveIn(const FileURL& startFolder, const QString& name = {}) {
    QString shown;
    whenThePanelShows([&](QFileDialog& panel) {
        shown = panel.directory().absolutePath();
        if (name.isEmpty()) {
            panel.reject();
        } else {
            panel.selectFile(shown + QLatin1Char('/') + name);
            static_cast<QDialog&>(panel).accept();
        }
    });
    FilePanels::chooseSaveLocation(QStringLiteral("Save"), QStringLiteral("a.json"), QStringLiteral("json"),
                                   {}, startFolder);
    return shown;
}

// Qt's panel would open in the folder that the program was started in: a source tree, or "/".
TEST(FilePanels, TheSavePanelOpensWhereTheLastFileOfThisRunWent) {
    // Qt's panel is shown where no portal answers; the test reaches no desktop's portal.
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    const TemporaryHome home;
    const QString start = QString::fromStdString(home.folder("Start").path());
    const QString elsewhere = QString::fromStdString(home.folder("Elsewhere").path());
    const QString working = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.folder("Working").path()));

    EXPECT_EQ(saveIn(home.url("Start")), start);
    // A cancelled panel changes nothing; a file saved elsewhere is where the next panel opens.
    EXPECT_EQ(saveIn(home.url("Start")), start);
    whenThePanelShows([&](QFileDialog& panel) {
        panel.setDirectory(elsewhere);
        panel.selectFile(elsewhere + QStringLiteral("/b.json"));
        static_cast<QDialog&>(panel).accept();
    });
    const auto saved = FilePanels::chooseSaveLocation(QStringLiteral("Save"), QStringLiteral("a.json"),
                                                      QStringLiteral("json"), {}, home.url("Start"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, home.url("Elsewhere/b.json"));
    EXPECT_EQ(saveIn(home.url("Start")), elsewhere);
    QDir::setCurrent(working);
}

// Where no desktop chooser answers, Qt's panel speaks the language shown, from the first panel on and after a
// switch while one is open; the save panel is titled for what it saves, and its list's columns are whole.
TEST(FilePanels, QtsPanelSpeaksTheLanguageShownAndIsTitledForWhatItSaves) {
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    const TemporaryHome home;
    home.file("Start/a-file-with-a-rather-long-name-of-its-own.json", 100);
    struct Read {
        QString title, lookIn, fileName, accept;
        int width = 0;
        bool columnsWhole = false;
    };
    const auto read = [](QFileDialog& panel) {
        Read seen{.title = panel.windowTitle(), .width = panel.width()};
        if (auto* label = panel.findChild<QLabel*>(QStringLiteral("lookInLabel")))
            seen.lookIn = label->text();
        if (auto* label = panel.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            seen.fileName = label->text();
        if (auto* buttons = panel.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            if (QPushButton* accept = buttons->button(QDialogButtonBox::Save))
                seen.accept = accept->text().remove(u'&');
        seen.columnsWhole = true;
        for (auto* view : panel.findChildren<QTreeView*>())
            for (int column = 1; column < view->header()->count(); ++column)
                if (view->header()->sectionSize(column) < view->header()->sectionSizeHint(column))
                    seen.columnsWhole = false;
        return seen;
    };
    for (const auto& [language, lookIn, save] :
         {std::tuple{"de", "Suchen in:", "Speichern"}, std::tuple{"ja", "アドレス:", "保存"}}) {
        ASSERT_TRUE(QtTranslations::follow(QString::fromLatin1(language))) << language;
        Read seen;
        whenThePanelShows([&](QFileDialog& panel) {
            seen = read(panel);
            panel.reject();
        });
        FilePanels::chooseSaveLocation(QStringLiteral("Save"), QStringLiteral("a.json"),
                                       QStringLiteral("json"), {}, home.url("Start"),
                                       QStringLiteral("Export JSON"));
        EXPECT_EQ(seen.title, QStringLiteral("Export JSON"));
        EXPECT_EQ(seen.lookIn, QString::fromUtf8(lookIn)) << language;
        EXPECT_TRUE(seen.accept.contains(QString::fromUtf8(save)))
            << language << ": " << seen.accept.toStdString();
        EXPECT_GE(seen.width, 820);
        EXPECT_TRUE(seen.columnsWhole) << language;
    }
    // A switch while the panel is open renames its words in place; back in English they are Qt's own.
    Read before, after;
    whenThePanelShows([&](QFileDialog& panel) {
        before = read(panel);
        QtTranslations::follow(QStringLiteral("en"));
        QCoreApplication::processEvents();
        after = read(panel);
        panel.reject();
    });
    FilePanels::chooseFolders(QStringLiteral("Choose"), {}, home.url("Start"), false);
    EXPECT_EQ(before.lookIn, QStringLiteral("アドレス:"));
    EXPECT_EQ(after.lookIn, QStringLiteral("Look in:"));
}

/// A session bus of its own with the stand-in portal on it, which answers every panel with `uris` (none:
/// cancelled) and reports each call it took.
class PortalBus {
public:
    explicit PortalBus(const QStringList& uris) {
        // A bus that starts no service: the desktop's own portal would take the stand-in's name. Its socket
        // lies in a folder of its own, which goes with the bus.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=" KORVANE_TEST_BUS),
                       QStringLiteral("--address=unix:dir=") + QString::fromStdString(folder_.url().path()),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(10000))
            return;
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        portal_.setProcessEnvironment(environment);
        portal_.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(KORVANE_FAKE_PORTAL), QStringLiteral("0"),
                                  QStringLiteral("--choose")} +
                          uris);
        if (!portal_.waitForReadyRead(10000) || portal_.readLine().trimmed() != "ready")
            return;
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, address_));
    }
    ~PortalBus() {
        bus_.reset();
        QDBusConnection::disconnectFromBus(address_);
        portal_.kill();
        portal_.waitForFinished();
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
    PortalBus(const PortalBus&) = delete;
    PortalBus& operator=(const PortalBus&) = delete;

    const QDBusConnection* bus() const { return bus_ && bus_->isConnected() ? bus_.get() : nullptr; }
    void stopPortal() {
        portal_.kill();
        portal_.waitForFinished();
    }
    /// The next call that the portal took.
    QJsonObject call() {
        // A line may arrive in pieces, and late on a loaded machine; a line that is no call is passed over.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            while (!portal_.canReadLine() && !deadline.hasExpired())
                portal_.waitForReadyRead(int(deadline.remainingTime()));
            const QByteArray line = portal_.readLine();
            const QJsonObject call = QJsonDocument::fromJson(line).object();
            if (call.contains(QStringLiteral("method")))
                return call;
            if (!line.trimmed().isEmpty())
                std::fprintf(stderr, "the portal said: %s", line.constData());
        }
        return {};
    }

private:
    TemporaryHome folder_;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

QByteArray bytesOf(const QJsonValue& numbers) {
    QByteArray bytes;
    for (const QJsonValue& number : numbers.toArray())
        bytes.append(char(number.toInt()));
    return bytes;
}

// Where the desktop has its own panels they are used; names are bytes, and need not be UTF-8.
TEST(FilePanels, ThePortalChoosesFoldersAndSaveLocations) {
    PortalBus portal(
        {QStringLiteral("file:///home/user/Caches"), QStringLiteral("file:///home/user/na%FFme")});
    if (!portal.bus())
        GTEST_SKIP() << "no private session bus could be started";

    const auto folders =
        FilePanels::chooseThroughPortal(*portal.bus(), {.title = QStringLiteral("Add Folder"),
                                                        .acceptLabel = QStringLiteral("Add Folder"),
                                                        .startFolder = FileURL("/home/user"),
                                                        .folders = true,
                                                        .several = true});
    ASSERT_TRUE(folders);
    EXPECT_EQ(*folders, (std::vector{FileURL("/home/user/Caches"), FileURL("/home/user/na\xffme")}));
    QJsonObject call = portal.call();
    EXPECT_EQ(call[QStringLiteral("method")], QStringLiteral("OpenFile"));
    QJsonObject options = call[QStringLiteral("options")].toObject();
    EXPECT_TRUE(options[QStringLiteral("directory")].toBool());
    EXPECT_TRUE(options[QStringLiteral("multiple")].toBool());
    EXPECT_EQ(options[QStringLiteral("accept_label")], QStringLiteral("Add Folder"));
    EXPECT_EQ(bytesOf(options[QStringLiteral("current_folder")]), QByteArray("/home/user", 11));

    const auto saved =
        FilePanels::chooseThroughPortal(*portal.bus(), {.title = QStringLiteral("Korvane"),
                                                        .startFolder = FileURL("/home/user"),
                                                        .folders = false,
                                                        .suggestedName = QStringLiteral("a.csv"),
                                                        .extension = QStringLiteral("csv")});
    ASSERT_TRUE(saved);
    call = portal.call();
    EXPECT_EQ(call[QStringLiteral("method")], QStringLiteral("SaveFile"));
    EXPECT_EQ(call[QStringLiteral("title")], QStringLiteral("Korvane"));
    options = call[QStringLiteral("options")].toObject();
    EXPECT_EQ(options[QStringLiteral("current_name")], QStringLiteral("a.csv"));
    EXPECT_EQ(options[QStringLiteral("filters")].toArray().at(0).toArray().at(0), QStringLiteral("CSV"));
    EXPECT_FALSE(options.contains(QStringLiteral("directory")));

    // Without the portal the caller falls back to Qt's panel.
    portal.stopPortal();
    EXPECT_FALSE(FilePanels::chooseThroughPortal(*portal.bus(), {.title = QStringLiteral("Add Folder")}));
}

TEST(FilePanels, ACancelledPortalPanelChoosesNothing) {
    PortalBus portal({});
    if (!portal.bus())
        GTEST_SKIP() << "no private session bus could be started";
    const auto folders =
        FilePanels::chooseThroughPortal(*portal.bus(), {.title = QStringLiteral("Add Folder")});
    ASSERT_TRUE(folders);
    EXPECT_TRUE(folders->empty());
}

// Qt's own panel, where there is no portal: the save panel's message is a sentence under its controls, and
// its title bar holds only the program's name.
TEST(FilePanels, TheSavePanelsMessageStandsInThePanel) {
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    QString title;
    QStringList labels;
    whenThePanelShows([&](QFileDialog& panel) {
        title = panel.windowTitle();
        for (const auto* label : panel.findChildren<QLabel*>())
            labels << label->text();
        panel.reject();
    });
    const QString message = QStringLiteral("Choose where to save the Korvane scan result export.");
    FilePanels::chooseSaveLocation(message, QStringLiteral("a.json"), QStringLiteral("json"));
    EXPECT_NE(title, message);
    EXPECT_TRUE(labels.contains(message)) << labels.join(QLatin1Char('|')).toStdString();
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
