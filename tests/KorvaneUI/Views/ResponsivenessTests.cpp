#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

// Each control of a page alone and with each other, and a resize between the two sizes, in every language at
// both sizes: the window goes on drawing, it makes a bounded number of items, and its memory stays flat. A
// size taken from what it lays out can make rows for ever; this is where such a loop shows.
namespace korvane::testing {
namespace {

using Clock = std::chrono::steady_clock;

long residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1 << 20);
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool checked = true;
// The checker keeps what is freed for a while, and runs many times slower.
constexpr long memoryBound = 1500;
constexpr auto stallBound = std::chrono::seconds(40);
#else
constexpr bool checked = false;
constexpr long memoryBound = 400;
constexpr auto stallBound = std::chrono::seconds(8);
#endif

/// Off the window's thread: a loop inside one call never comes back to the test, so that only another thread
/// can say that the window stopped, and in which state, before the memory runs out.
class StallWatch {
public:
    StallWatch() : baseline_(residentMegabytes()), thread_([this] { watch(); }) {}
    ~StallWatch() {
        stop_ = true;
        thread_.join();
    }

    void enter(const std::string& state) {
        {
            const std::lock_guard lock(mutex_);
            state_ = state;
        }
        beat();
    }
    void beat() { last_ = Clock::now().time_since_epoch().count(); }
    long growth() const { return residentMegabytes() - baseline_; }

private:
    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto quiet = Clock::now() - Clock::time_point(Clock::duration(last_.load()));
            const long grown = growth();
            if (quiet > stallBound || grown > 2 * memoryBound) {
                std::string state;
                {
                    const std::lock_guard lock(mutex_);
                    state = state_;
                }
                std::fprintf(
                    stderr,
                    "The window's thread stopped answering (%lld s without a word, %ld MB grown) in: "
                    "%s\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(quiet).count()),
                    grown, state.c_str());
                std::fflush(stderr);
                ::_exit(1);
            }
        }
    }

    const long baseline_;
    std::atomic<Clock::rep> last_{Clock::now().time_since_epoch().count()};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string state_ = "opening the window";
    std::thread thread_;
};

struct Size {
    QSize window;
    const char* scale;
};
constexpr Size smaller{{1024, 700}, "extraLarge"};
constexpr Size larger{{1240, 820}, "large"};
constexpr const char* languages[] = {"en", "ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de"};

/// One thing a user does on the page, and its undoing. Either finds what it works on as the page stands.
struct Control {
    std::string name;
    std::function<void()> apply;
    std::function<void()> undo;
};

bool isOfType(const QQuickItem* item, const char* type) {
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass())
        if (QByteArray(meta->className()).startsWith(type))
            return true;
    return false;
}

void visit(QQuickItem* root, const std::function<void(QQuickItem*)>& each) {
    for (QQuickItem* child : root->childItems()) {
        each(child);
        visit(child, each);
    }
}

int itemCount(QQuickItem* root) {
    int count = 0;
    visit(root, [&](QQuickItem*) { ++count; });
    return count;
}

struct ResponsivenessTest : DashboardTest {
    ResponsivenessTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    }
    ~ResponsivenessTest() override { closeWindow(); }

    void closeWindow() { testing::closeWindow(window); }

    void open(const char* language, const Size& size) {
        closeWindow();
        auto& dashboard = presenter();
        dashboard.setLanguage(language);
        dashboard.setTextScale(size.scale);
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("presenter"), QVariant::fromValue(&dashboard)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->resize(size.window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    /// Some frames in a row, each within a few seconds of the one before.
    bool drawsFrames(int frames = 2) {
        for (int frame = 0; frame < frames; ++frame) {
            bool drawn = false;
            const auto connection =
                QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
            window->update();
            const bool came = QTest::qWaitFor(
                [&] {
                    watch.beat();
                    return drawn;
                },
                checked ? 20'000 : 4'000);
            QObject::disconnect(connection);
            if (!came)
                return false;
        }
        return true;
    }

    /// The window draws, keeps its items and its memory within bounds of the page's first state.
    void check(const std::string& state) {
        watch.enter(state);
        if (!drawsFrames()) {
            faults.push_back(state + ": the window stopped drawing frames");
            return;
        }
        const int items = itemCount(window->contentItem());
        if (items > itemBound)
            faults.push_back(state + ": " + std::to_string(items) + " items, more than " +
                             std::to_string(itemBound));
        const long grown = watch.growth();
        if (grown > memoryBound)
            faults.push_back(state + ": memory grew by " + std::to_string(grown) + " MB");
    }

    QQuickItem* first(const std::function<bool(QQuickItem*)>& wanted) {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!found && item->isVisible() && wanted(item))
                found = item;
        });
        return found;
    }

    static void press(QQuickItem* button) {
        if (button)
            QMetaObject::invokeMethod(button, "clicked");
    }

    /// What a button says: its first text.
    static QString label(QQuickItem* button) {
        QString said;
        visit(button, [&](QQuickItem* item) {
            if (said.isEmpty() && item->inherits("QQuickText"))
                said = item->property("text").toString();
        });
        return said;
    }

    /// Every disclosure on the page as it stands, those of a list's rows once, and every menu of a choice.
    std::vector<Control> disclosures() {
        std::vector<std::pair<QByteArray, QString>> kinds;
        int menus = 0;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickComboBox"))
                ++menus;
            if (item->inherits("QQuickAbstractButton") && item->property("expanded").isValid() &&
                !item->property("expanded").toBool()) {
                const std::pair kind{QByteArray(item->metaObject()->className()), label(item)};
                if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                    kinds.push_back(kind);
            }
        });
        std::vector<Control> controls;
        for (const auto& kind : kinds) {
            const auto button = [this, kind](bool expanded) {
                return first([&](QQuickItem* item) {
                    return item->metaObject()->className() == kind.first &&
                           item->property("expanded").toBool() == expanded && label(item) == kind.second;
                });
            };
            controls.push_back({"open \"" + kind.second.toStdString() + "\"",
                                [button] { press(button(false)); }, [button] { press(button(true)); }});
        }
        for (int which = 0; which < menus; ++which) {
            const auto popup = [this, which]() -> QObject* {
                int seen = 0;
                QQuickItem* box = first(
                    [&](QQuickItem* item) { return item->inherits("QQuickComboBox") && seen++ == which; });
                return box ? box->property("popup").value<QObject*>() : nullptr;
            };
            const auto call = [popup](const char* method) {
                return [popup, method] {
                    if (QObject* found = popup())
                        QMetaObject::invokeMethod(found, method);
                };
            };
            controls.push_back({"the menu of choice " + std::to_string(which), call("open"), call("close")});
        }
        return controls;
    }

    Control resize(const Size& from, const Size& to) {
        return {"resize to " + std::to_string(to.window.width()) + "x" + std::to_string(to.window.height()),
                [this, to] { window->resize(to.window); }, [this, from] { window->resize(from.window); }};
    }

    /// The page alone, then each control alone and each pair of them, undone before the next.
    void drive(const char* section, const std::function<std::vector<Control>()>& extras = {},
               std::initializer_list<Size> sizes = {smaller, larger}) {
        for (const char* language : languages) {
            for (const Size& size : sizes) {
                // Checked builds run many times slower: every language at the smaller size, English at both.
                if (checked && size.window != smaller.window && std::string(language) != "en")
                    continue;
                open(language, size);
                presenter().select(section);
                const std::string place = std::string(section) + " in " + language + " at " +
                                          std::to_string(size.window.width()) + "x" +
                                          std::to_string(size.window.height());
                watch.enter(place);
                ASSERT_TRUE(eventually([&] {
                    watch.beat();
                    return !isLoading(window->contentItem());
                }));
                itemBound = 1 << 30;
                check(place);
                // What the page makes, with room for what a disclosure or a menu adds.
                itemBound = 3 * itemCount(window->contentItem()) + 3000;
                std::vector<Control> controls = disclosures();
                if (extras)
                    for (Control& control : extras())
                        controls.push_back(std::move(control));
                const std::size_t opened = controls.size();
                controls.push_back(resize(size, size.window == smaller.window ? larger : smaller));
                // In checked builds, the pairs only in the two languages that once stopped the window alone.
                const bool pairs = !checked || std::string(language) == "ja" || std::string(language) == "de";
                for (std::size_t one = 0; one < controls.size(); ++one) {
                    controls[one].apply();
                    check(place + ", " + controls[one].name);
                    if (pairs)
                        for (std::size_t other = one + 1; other < controls.size(); ++other) {
                            controls[other].apply();
                            check(place + ", " + controls[one].name + " and " + controls[other].name);
                            controls[other].undo();
                        }
                    controls[one].undo();
                }
                // Every disclosure open at once, then the resize.
                if (opened > 1) {
                    for (std::size_t one = 0; one < opened; ++one)
                        controls[one].apply();
                    check(place + ", every disclosure open");
                    controls.back().apply();
                    check(place + ", every disclosure open and " + controls.back().name);
                    controls.back().undo();
                    for (std::size_t one = opened; one-- > 0;)
                        controls[one].undo();
                }
                check(place + ", everything undone");
            }
        }
        closeWindow();
        EXPECT_THAT(faults, IsEmpty());
    }

    /// What the review has beside its disclosures: a filter's menu, a filter, the grouping, a search, the
    /// selection and a row's snooze menu.
    std::vector<Control> reviewControls() {
        const auto panel = [this] {
            return first([](QQuickItem* item) { return isOfType(item, "CandidateListPanel_QMLTYPE"); });
        };
        const auto cleanup = [panel] { return panel()->property("cleanup").value<QObject*>(); };
        const auto picker = [this](int which) {
            int seen = 0;
            return first(
                [&](QQuickItem* item) { return isOfType(item, "FilterPicker_QMLTYPE") && seen++ == which; });
        };
        const auto popupOf = [picker](int which) -> QObject* {
            QQuickItem* found = picker(which);
            if (!found)
                return nullptr;
            QObject* popup = nullptr;
            visit(found, [&](QQuickItem* item) {
                if (!popup && item->inherits("QQuickComboBox"))
                    popup = item->property("popup").value<QObject*>();
            });
            return popup;
        };
        const auto choose = [cleanup](const char* property, bool last) {
            return [cleanup, property, last] {
                QObject* presenter = cleanup();
                const QString options = QString::fromLatin1(property).replace("Index", "Options");
                const int count = static_cast<int>(presenter->property(options.toLatin1()).toList().size());
                presenter->setProperty(property, last ? count - 1 : 0);
            };
        };
        const auto snooze = [this](bool open) {
            return [this, open] {
                QQuickItem* row =
                    first([](QQuickItem* item) { return isOfType(item, "CandidateRow_QMLTYPE"); });
                if (!row)
                    return;
                for (QObject* child : row->findChildren<QObject*>())
                    if (QByteArray(child->metaObject()->className()).startsWith("ChoiceMenu_QMLTYPE"))
                        QMetaObject::invokeMethod(child, open ? "open" : "close");
            };
        };
        std::vector<Control> controls;
        for (int which : {0, 1, 2})
            controls.push_back({"the filters' menu " + std::to_string(which),
                                [panel, popupOf, which] {
                                    panel()->setProperty("showsFilters", true);
                                    QCoreApplication::processEvents();
                                    if (QObject* popup = popupOf(which))
                                        QMetaObject::invokeMethod(popup, "open");
                                },
                                [popupOf, which] {
                                    if (QObject* popup = popupOf(which))
                                        QMetaObject::invokeMethod(popup, "close");
                                }});
        controls.push_back({"the last safety", choose("safetyIndex", true), choose("safetyIndex", false)});
        controls.push_back(
            {"the last grouping", choose("groupingIndex", true), choose("groupingIndex", false)});
        controls.push_back({"a search", [cleanup] { cleanup()->setProperty("searchText", "cache"); },
                            [cleanup] { cleanup()->setProperty("searchText", ""); }});
        controls.push_back({"select the visible rows",
                            [cleanup] { QMetaObject::invokeMethod(cleanup(), "toggleVisibleSelection"); },
                            [this] { model().selection().clearSelection(); }});
        controls.push_back({"a row's snooze menu", snooze(true), snooze(false)});
        return controls;
    }

    StallWatch watch;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    int itemBound = 1 << 30;
    std::vector<std::string> faults;
};

// A dozen candidates, as in a first review; at each size apart, so that each half keeps within its time.
struct ReviewResponsivenessTest : ResponsivenessTest {
    void SetUp() override {
        dozenCaches();
        onboarded();
        scan();
        ASSERT_GE(model().report().candidates.size(), 12U);
    }
};

TEST_F(ReviewResponsivenessTest, AtTheSmallerSizeTheReviewGoesOnDrawingWithEachControlAndEachPairOfThem) {
    drive("cleanup", [this] { return reviewControls(); }, {smaller});
}

TEST_F(ReviewResponsivenessTest, AtTheLargerSizeTheReviewGoesOnDrawingWithEachControlAndEachPairOfThem) {
    drive("cleanup", [this] { return reviewControls(); }, {larger});
}

// The pages with disclosures of their own, after an insight scan that found large files, downloads and
// copies.
TEST_F(ResponsivenessTest, EveryPageWithDisclosuresGoesOnDrawingWithEachOfThemAndEachPair) {
    home.file("Videos/trip/GX010042.MP4", 1);
    std::filesystem::resize_file(home.url("Videos/trip/GX010042.MP4").path(), 160 << 20);
    home.file("Downloads/debian-12.5.0-amd64-netinst.iso", 300000);
    home.file("Downloads/invoice-2024-03.pdf", 20000);
    for (const char* copy :
         {"Pictures/IMG_2041.jpg", "Downloads/IMG_2041.jpg", "Desktop/IMG_2041 (copy).jpg"})
        std::ofstream(home.file(copy, 1).path(), std::ios::binary) << std::string(2 << 20, 'p');
    home.file(".cache/thumbnails/entry", 40960);
    home.makeOld();
    onboarded();
    presenter().startInsightsScan();
    settle();
    scan();
    for (const char* section : {"dashboard", "restoreHistory", "largeFiles", "downloads", "duplicates",
                                "reviewEvidence", "settings", "system", "cpuAnalysis", "memoryAnalysis"})
        drive(section);
}

} // namespace
} // namespace korvane::testing
