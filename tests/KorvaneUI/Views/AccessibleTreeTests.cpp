#include "Desktop/AccessibleItemStates.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Every page walked as a screen reader meets it, with its lists at their longest: no two focusable controls
// of a page read alike, a bar is heard with the figure drawn beside it, and a dialog is heard, as the focus
// enters it, by the title that it draws.
namespace korvane::testing {
namespace {

QString nameOf(QQuickItem* item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node ? node->text(QAccessible::Name) : QString();
}

/// What a reader takes to a control, as against a text that can hold the focus for reading.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ListItem: return true;
    default: return false;
    }
}

/// The popup item that holds the item, if any.
QQuickItem* popupAround(QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickPopupItem"))
            return item;
    return nullptr;
}

void visit(QQuickItem* root, const std::function<void(QQuickItem*)>& each) {
    for (QQuickItem* child : root->childItems()) {
        each(child);
        visit(child, each);
    }
}

/// The first heading that the popup draws.
QString drawnTitle(QQuickItem* popup) {
    QString title;
    visit(popup, [&](QQuickItem* item) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        if (title.isEmpty() && item->isVisible() && node && node->role() == QAccessible::Heading)
            title = item->property("text").toString();
    });
    return title;
}

/// A reader that listens from before the launch: it reads an object's name when it first meets it, and
/// changes what it holds only as events tell.
struct Listener {
    static inline std::map<QObject*, QString> names;

    static void heard(QAccessibleEvent* event) {
        if (event->type() != QAccessible::NameChanged)
            return;
        if (const auto known = names.find(event->object()); known != names.end())
            if (QAccessibleInterface* node = event->accessibleInterface())
                known->second = node->text(QAccessible::Name);
    }

    static QString met(QQuickItem* item) {
        auto [known, added] = names.try_emplace(item);
        if (added)
            known->second = nameOf(item);
        return known->second;
    }
};

struct AccessibleTreeTest : PageTest {
    AccessibleTreeTest() {
        static const bool listening = [] {
            // Before the program's own handler, which hands on to it what a reader is told.
            QAccessible::installUpdateHandler(&Listener::heard);
            installAccessibleItemStates();
            // As a reader that has started makes it: Qt tells of changes only then.
            if (QPlatformAccessibility* platform =
                    QGuiApplicationPrivate::platformIntegration()->accessibility())
                platform->setActive(true);
            return QAccessible::isActive();
        }();
        EXPECT_TRUE(listening);
        Listener::names.clear();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        insightConfiguration.minimumLargeFileBytes = 1 << 20;
        insightConfiguration.minimumDuplicateFileBytes = 64 << 10;
    }
    ~AccessibleTreeTest() override { close(); }

    // Once what the engine makes in the background is whole: an object still being made when its window goes
    // is never freed.
    void close() {
        if (window)
            render();
        closeWindow(window);
    }

    void open(const char* language) {
        close();
        // A new window's objects may take the addresses of the last one's.
        Listener::names.clear();
        pages();
        dashboard->setLanguage(language);
        dashboard->setTextScale("extraLarge");
        language_ = QString::fromUtf8(language);
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("presenter"), QVariant::fromValue(&*dashboard)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->resize(1024, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The reader hears the focus as it moves.
        QObject::connect(window.get(), &QQuickWindow::activeFocusItemChanged, window.get(), [this] {
            QQuickItem* focused = window->activeFocusItem();
            if (QQuickItem* popup = popupAround(focused))
                entered.push_back({popup, Listener::met(popup), nameOf(focused)});
        });
    }

    void render() {
        EXPECT_TRUE(eventually([&] { return !isLoading(window->contentItem()) && !isIncubating(engine); }));
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The page as a reader finds it, then with every disclosure on it opened.
    void walk(const QString& page) {
        walkDown(page);
        bool opened = false;
        visit(window->contentItem(), [&](QQuickItem* item) {
            const QVariant expanded = item->property("expanded");
            if (item->isVisible() && expanded.typeId() == QMetaType::Bool && !expanded.toBool()) {
                item->setProperty("expanded", true);
                opened = true;
            }
        });
        if (opened)
            walkDown(page + QStringLiteral(" opened"));
    }

    /// From the page's top, then down each area that scrolls, half a view at a time.
    void walkDown(const QString& page) {
        render();
        look(page);
        std::vector<QQuickItem*> scrolling;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickFlickable") && item->isVisible() &&
                item->property("contentHeight").toReal() > item->height() + 1)
                scrolling.push_back(item);
        });
        for (QQuickItem* area : scrolling) {
            const qreal origin = area->property("originY").toReal();
            const qreal end = origin + area->property("contentHeight").toReal() - area->height();
            for (qreal y = origin + area->height() / 2; y < end + area->height() / 2;
                 y += area->height() / 2) {
                area->setProperty("contentY", std::min(y, end));
                render();
                look(page);
            }
            area->setProperty("contentY", origin);
        }
    }

    void look(const QString& page) {
        const QString place = language_ + u' ' + page + QStringLiteral(": ");
        std::map<std::pair<QString, QString>, int> controls;
        std::function<void(QAccessibleInterface*)> each = [&](QAccessibleInterface* node) {
            if (!node || !node->isValid())
                return;
            const QAccessible::State state = node->state();
            if (state.invisible)
                return;
            if (state.focusable && isControl(node->role()))
                ++controls[{node->text(QAccessible::Name), node->text(QAccessible::Description)}];
            if (node->role() == QAccessible::ProgressBar)
                checkBar(place, node);
            for (int index = 0, count = node->childCount(); index < count; ++index)
                each(node->child(index));
        };
        each(QAccessible::queryAccessibleInterface(window.get()));
        for (const auto& [read, count] : controls)
            if (count > 1)
                faults.insert(place + QStringLiteral("%1 focusable controls read \"%2\" \"%3\"")
                                          .arg(count)
                                          .arg(read.first, read.second));
    }

    /// A bar that says a percentage says the one drawn nearest to it.
    void checkBar(const QString& place, QAccessibleInterface* bar) {
        static const QRegularExpression percent(QStringLiteral("(\\d+)\\s?%"));
        const QString heard = bar->text(QAccessible::Description) + u' ' + bar->text(QAccessible::Value);
        const QRegularExpressionMatch spoken = percent.match(heard);
        auto* item = qobject_cast<QQuickItem*>(bar->object());
        if (!spoken.hasMatch() || !item)
            return;
        // Up to the card that holds it.
        for (QQuickItem* around = item->parentItem(); around && !around->inherits("QQuickFlickable");
             around = around->parentItem()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(around);
            const bool card = node && node->role() == QAccessible::Grouping;
            QStringList drawn;
            visit(around, [&](QQuickItem* text) {
                if (text->isVisible() && text->inherits("QQuickText")) {
                    for (auto match = percent.globalMatch(text->property("text").toString());
                         match.hasNext();)
                        drawn.append(match.next().captured(1) + u'%');
                }
            });
            if (drawn.isEmpty() && card)
                return;
            if (drawn.isEmpty())
                continue;
            if (!drawn.contains(spoken.captured(1) + u'%'))
                faults.insert(place + QStringLiteral("the bar \"%1\" is heard as %2%, beside %3")
                                          .arg(bar->text(QAccessible::Name), spoken.captured(1),
                                               drawn.join(QStringLiteral(", "))));
            return;
        }
    }

    /// Each dialog that the focus entered was heard by the title it drew once it stood.
    void checkDialogs(const QString& where) {
        render();
        for (const Entry& entry : entered)
            if (entry.popup && entry.heard != drawnTitle(entry.popup))
                faults.insert(
                    language_ + u' ' + where +
                    QStringLiteral(": the focus entered \"%1\" of a dialog heard as \"%2\", drawn as "
                                   "\"%3\"")
                        .arg(entry.focus, entry.heard, drawnTitle(entry.popup)));
        entered.clear();
    }

    void closeDialog() {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        render();
    }

    // Files as the insight scan finds them: large ones whose blocks are on the disk, downloads, and groups
    // of copies alike in all but their folder.
    void longLists() {
        for (int index = 0; index < 60; ++index)
            home.file(".cache/package-" + std::to_string(index) + "/entry", 4096 + index);
        for (int index = 0; index < 30; ++index) {
            const FileURL url = home.file("Videos/clip-" + std::to_string(index) + ".mp4", 1);
            const int descriptor = ::open(url.path().c_str(), O_WRONLY);
            ASSERT_GE(descriptor, 0);
            ASSERT_EQ(::posix_fallocate(descriptor, 0, (1 << 20) + index * 4096), 0);
            ::close(descriptor);
        }
        for (int index = 0; index < 12; ++index) {
            const std::string name = "scan-" + std::to_string(index) + ".jpg";
            for (const char* folder : {"Pictures/", "Downloads/", "Desktop/"})
                std::ofstream(home.file(folder + name, 1).path(), std::ios::binary)
                    << std::string((96 << 10) + index, static_cast<char>('a' + index));
        }
        for (int index = 0; index < 8; ++index)
            home.file("Projects/project-" + std::to_string(index) + "/readme.txt", 100);
        home.makeOld();
        endFirstRun();
        for (int index = 0; index < 8; ++index)
            ASSERT_TRUE(dependencies().customFolderStore->addFolder(
                home.url("Projects/project-" + std::to_string(index))));
        dashboard->startCleanupScan();
        settle();
        for (int index = 0; index < 4; ++index)
            model().ignoreCandidates(model().report().candidates.front());
        model().selection().selectAllCandidates();
        model().cleanSelectedCandidates(CleaningMode::moveToTrash);
        settle();
        // Twelve more, for the review.
        for (int index = 0; index < 12; ++index)
            home.file(".cache/again-" + std::to_string(index) + "/entry", 4096 + index);
        home.makeOld();
        dashboard->startCleanupScan();
        settle();
        dashboard->startInsightsScan();
        settle();
        ASSERT_EQ(insights().duplicateReviewGroups().size(), 12U);
    }

    MacCleanerDashboardDependencies& dependencies() { return graph; }

    struct Entry {
        QPointer<QQuickItem> popup;
        QString heard, focus;
    };

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QString language_;
    std::vector<Entry> entered;
    std::set<QString> faults;
};

template <class Enum>
QString raw(Enum value) {
    const std::string_view text = rawValue(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList listed(const std::set<QString>& faults) {
    return QStringList(faults.begin(), faults.end());
}

TEST_F(AccessibleTreeTest, EveryPageReadsAsItIsDrawn) {
#ifdef __SANITIZE_ADDRESS__
    // While a reader listens, Qt Quick 6.4 gives each checkable control's accessible properties an attached
    // object whose engine data it never frees. The other page tests, with no reader, look for leaks.
    const __lsan::ScopedDisabler qtLeaksWhileListening;
#endif
    // Past half a per cent, which a card rounds up: a load of 2.06 on four cores, memory at 96.6%.
    insightWork.systemSnapshotProvider = [] {
        SystemResourceSnapshot system;
        system.physicalMemoryBytes = 1000ULL << 20;
        system.usedMemoryBytes = 966ULL << 20;
        system.memoryPressure = "Normal";
        system.cpuLoadAverage = 2.06;
        system.normalizedCPULoad = 0.325;
        system.processorCount = 4;
        system.activeProcessorCount = 4;
        system.thermalState = "Nominal";
        system.uptime = 7200;
        return system;
    };
    ASSERT_NO_FATAL_FAILURE(longLists());
#ifdef __SANITIZE_ADDRESS__
    // Checked builds run many times slower: German, whose words run longest, stands for the others.
    const std::initializer_list<const char*> languages = {"de"};
#else
    const std::initializer_list<const char*> languages = {"en", "de", "ja"};
#endif
    for (const char* language : languages) {
        ASSERT_NO_FATAL_FAILURE(open(language));
        for (const MacDashboardSection section : allCases<MacDashboardSection>()) {
            dashboard->select(section);
            walk(raw(section));
        }
        // One confirmation, asked for from two pages in turn, and from the review.
        for (const MacInsightFileSection section :
             {MacInsightFileSection::largeFiles, MacInsightFileSection::duplicates,
              MacInsightFileSection::downloads, MacInsightFileSection::largeFiles}) {
            dashboard->select(raw(section));
            render();
            insights().selectAll(section);
            dashboard->beginInsightClean(section);
            checkDialogs(raw(section) + QStringLiteral(" confirmation"));
            closeDialog();
            insights().deselectAll(section);
        }
        dashboard->select("cleanup");
        render();
        model().selection().selectAllCandidates();
        dashboard->beginMoveSelectedToTrash();
        checkDialogs(QStringLiteral("review confirmation"));
        closeDialog();
        model().selection().clearSelection();
    }
    EXPECT_THAT(listed(faults), IsEmpty()) << listed(faults).join(u'\n').toStdString();
}

} // namespace
} // namespace korvane::testing
