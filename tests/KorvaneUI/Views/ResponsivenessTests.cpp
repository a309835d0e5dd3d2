#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/PageFixture.h"
#include "KorvaneUI/Views/StallWatch.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>

// Each control of a page alone and with each other, and a resize between the two sizes, in every language at
// both sizes: the window goes on drawing, it makes a bounded number of items, and its memory stays flat. A
// size taken from what it lays out can make rows for ever; this is where such a loop shows.
namespace korvane::testing {
namespace {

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
    explicit ResponsivenessTest(std::chrono::seconds quiet = stallBound) : watch(quiet) {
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

// A list places a row as it is made: a row made at another height than it settles at makes the list make and
// drop rows for ever, once the wheel brings it in at the list's edge. Each of a review's rows, closed and
// with its reasons open, at a narrow and a wide width, is made at its settled height.
/// Each row of a list's model, made as the list makes it, at a narrow and a wide width: its height when it is
/// made is the height it settles at. A row that grows a pass later, as its layouts give its texts their
/// widths, is placed by the list as made, found taller, dropped and made again, without end.
struct RowHeightTest : ResponsivenessTest {
    /// The first item of the class `kind` in the first item of the type given, or that item itself.
    QQuickItem* firstIn(const char* type, const char* kind) {
        QQuickItem* holder = first([&](QQuickItem* item) { return isOfType(item, type); });
        QQuickItem* found = holder && holder->inherits(kind) ? holder : nullptr;
        if (holder)
            visit(holder, [&](QQuickItem* item) {
                if (!found && item->inherits(kind))
                    found = item;
            });
        return found;
    }

    /// The first list inside the first item of the type given.
    QQuickItem* listIn(const char* type) { return firstIn(type, "QQuickListView"); }

    /// Every candidate the review lists, ticked and moved to the Trash.
    void moveTheRestToTheTrash() {
        watch.enter("moving the rest to the Trash");
        presenter().select("cleanup");
        model().selection().selectAllCandidates();
        presenter().beginMoveSelectedToTrash();
        presenter().confirmMoveSelectedToTrash();
        settle();
    }

    QAbstractItemModel* modelOf(const char* type) {
        QQuickItem* list = listIn(type);
        return list ? list->property("model").value<QAbstractItemModel*>() : nullptr;
    }

    /// Each row of the list inside the first item of the type given, made by the list's own delegate.
    void expectEachRowOfTheListMadeAtItsHeight(const char* type, const std::string& where) {
        QQuickItem* list = listIn(type);
        ASSERT_TRUE(list) << where << ", " << type;
        auto* delegate = list->property("delegate").value<QQmlComponent*>();
        ASSERT_TRUE(delegate) << where << ", " << type;
        expectEachRowMadeAtItsHeight(list->property("model").value<QAbstractItemModel*>(), *delegate,
                                     delegate->creationContext(), where + ", " + type,
                                     [](QVariantMap data) { return data; }, {200.0, 1400.0});
    }

    void expectEachRowMadeAtItsHeight(QAbstractItemModel* rows, const char* file, const std::string& where,
                                      const std::function<QVariantMap(QVariantMap)>& made,
                                      std::initializer_list<qreal> widths = {560.0, 1400.0}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/") + file));
        expectEachRowMadeAtItsHeight(rows, component, engine.rootContext(), where + ", " + file, made,
                                     widths);
    }

    /// `made` turns a row's roles into the row's properties; a row it returns nothing for is not made.
    void expectEachRowMadeAtItsHeight(QAbstractItemModel* rows, QQmlComponent& component,
                                      QQmlContext* context, const std::string& where,
                                      const std::function<QVariantMap(QVariantMap)>& made,
                                      std::initializer_list<qreal> widths) {
        ASSERT_TRUE(rows) << where;
        ASSERT_GT(rows->rowCount(), 0) << where;
        const auto roles = rows->roleNames();
        for (int row = 0; row < rows->rowCount(); ++row) {
            QVariantMap data;
            for (auto role = roles.begin(); role != roles.end(); ++role)
                data.insert(QString::fromUtf8(role.value()), rows->index(row, 0).data(role.key()));
            data.insert(QStringLiteral("index"), row);
            const QVariantMap properties = made(data);
            if (properties.isEmpty())
                continue;
            for (const qreal width : widths) {
                std::unique_ptr<QObject> object(component.beginCreate(context));
                ASSERT_TRUE(object) << component.errorString().toStdString();
                auto* item = qobject_cast<QQuickItem*>(object.get());
                item->setParentItem(window->contentItem());
                item->setWidth(width);
                QVariantMap known{{QStringLiteral("width"), width}};
                for (auto property = properties.begin(); property != properties.end(); ++property)
                    if (item->metaObject()->indexOfProperty(property.key().toUtf8().constData()) >= 0)
                        known.insert(property.key(), property.value());
                component.setInitialProperties(item, known);
                component.completeCreate();
                ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
                const qreal madeAt = item->implicitHeight();
                ASSERT_TRUE(drawsFrames());
                EXPECT_EQ(madeAt, item->implicitHeight())
                    << where << " row " << row << ", "
                    << data.value(QStringLiteral("name"),
                                  data.value(QStringLiteral("path"), data.value(QStringLiteral("title"))))
                           .toString()
                           .toStdString()
                    << ", " << width << " wide";
                // Given another width, as a row made a little at a time gets its own after it is made: its
                // height follows in the same pass, not once its layouts have arranged their parts.
                for (const qreal other : widths) {
                    if (!givenAnotherWidth || other == width)
                        continue;
                    item->setWidth(other);
                    const qreal atOnce = item->implicitHeight();
                    ASSERT_TRUE(drawsFrames());
                    EXPECT_EQ(atOnce, item->implicitHeight())
                        << where << " row " << row << ", " << width << " wide, then " << other;
                    item->setWidth(width);
                }
            }
        }
    }

    /// Whether each row made is then given the other widths too.
    bool givenAnotherWidth = false;
};

TEST_F(RowHeightTest, AReviewRowIsMadeAtTheHeightItSettlesAt) {
    dozenCaches();
    home.file(".cache/com.example.VeryLongApplicationIdentifierForTesting.Helper/entry", 40960);
    home.makeOld();
    onboarded();
    // Made at one width and given another, as a row made a little at a time is.
    givenAnotherWidth = true;
    for (const char* language : {"en", "zh-Hant", "de", "ja"}) {
        open(language, larger);
        presenter().select("cleanup");
        scan();
        ASSERT_TRUE(eventually([&] { return !isLoading(window->contentItem()); }));
        for (const bool expanded : {false, true})
            expectEachRowMadeAtItsHeight(
                modelOf("CandidateList_QMLTYPE"), "CandidateRow.qml",
                std::string(language) + (expanded ? ", reasons open" : ""), [&](QVariantMap data) {
                    if (data.value(QStringLiteral("kind")).toString() != u"candidate")
                        return QVariantMap();
                    data.insert(QStringLiteral("expanded"), expanded);
                    return QVariantMap{{QStringLiteral("model"), data}};
                });
    }
}

/// Every binding or polish loop that Qt reports while it lives.
struct LoopsHeard {
    LoopsHeard() {
        heard = &said;
        previous = qInstallMessageHandler(hear);
    }
    ~LoopsHeard() {
        qInstallMessageHandler(previous);
        heard = nullptr;
    }
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (heard && (message.contains(u"Binding loop") || message.contains(u"polish()")))
            heard->push_back(message.toStdString());
        previous(type, context, message);
    }
    static inline std::vector<std::string>* heard = nullptr;
    static inline QtMessageHandler previous = nullptr;
    std::vector<std::string> said;
};

// Rows whose reasons are open, given another candidate's data, other widths, languages and text sizes, with
// lines of their own coming and going: each settles without going round a binding.
TEST_F(RowHeightTest, AReviewRowWithItsReasonsOpenTakesEveryChangeWithoutALoop) {
    dozenCaches();
    home.file(".cache/com.example.VeryLongApplicationIdentifierForTesting.Helper/entry", 40960);
    home.file(".npm/_cacache/entry", 40960);
    home.file(".cargo/registry/cache/entry", 40960);
    home.makeOld();
    onboarded();
    open("en", smaller);
    presenter().select("cleanup");
    scan();
    ASSERT_TRUE(eventually([&] { return !isLoading(window->contentItem()); }));
    QAbstractItemModel* rows = modelOf("CandidateList_QMLTYPE");
    ASSERT_TRUE(rows);
    const auto roles = rows->roleNames();
    std::vector<QVariantMap> candidates;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QVariantMap data;
        for (auto role = roles.begin(); role != roles.end(); ++role)
            data.insert(QString::fromUtf8(role.value()), rows->index(row, 0).data(role.key()));
        if (data.value(QStringLiteral("kind")).toString() == u"candidate") {
            data.insert(QStringLiteral("expanded"), true);
            candidates.push_back(data);
        }
    }
    ASSERT_GE(candidates.size(), 4U);
    LoopsHeard loops;

    // One row, handed each candidate in turn at each width, in each language and text size.
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/CandidateRow.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("model"), candidates.front()}, {QStringLiteral("width"), 560.0}}));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(object.get());
    item->setParentItem(window->contentItem());
    for (const char* language : {"en", "ja", "de"})
        for (const char* scale : {"standard", "extraLarge"}) {
            presenter().setLanguage(language);
            presenter().setTextScale(scale);
            for (std::size_t index = 0; index < candidates.size(); ++index) {
                QVariantMap data = candidates[(index * 7 + 3) % candidates.size()];
                // Lines of its own come and go with it.
                if (index % 3 == 1)
                    data.insert(QStringLiteral("proofLines"), QStringList());
                item->setProperty("model", data);
                item->setWidth(index % 2 ? 330.0 : 1400.0);
                item->setWidth(560.0 + 40.0 * static_cast<double>(index % 5));
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(drawsFrames());
        }
    object.reset();
    EXPECT_THAT(loops.said, IsEmpty()) << "one row";

    // The list's own rows, each open, through the same changes and resizes of the window.
    presenter().setLanguage("en");
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data(roles.key("kind")).toString() == u"candidate")
            QMetaObject::invokeMethod(rows, "toggleDetails", Q_ARG(int, row));
    for (const char* language : {"ja", "de", "en"})
        for (const char* scale : {"extraLarge", "standard", "large"})
            for (const QSize size : {QSize(1024, 700), QSize(1537, 775), QSize(1250, 966)}) {
                presenter().setLanguage(language);
                presenter().setTextScale(scale);
                window->resize(size);
                ASSERT_TRUE(drawsFrames());
            }
    EXPECT_THAT(loops.said, IsEmpty()) << "the list's rows";

    // Rows made a little at a time, as a busy machine makes them, whose width and data change as they are
    // made.
    SlowIncubation slowly;
    QQmlIncubationController* before = engine.incubationController();
    for (std::size_t attempt = 0; attempt < candidates.size(); ++attempt) {
        engine.setIncubationController(&slowly);
        ParentedIncubator incubator;
        incubator.parent = window->contentItem();
        incubator.setInitialProperties({{QStringLiteral("model"), candidates[attempt % candidates.size()]},
                                        {QStringLiteral("width"), 560.0}});
        component.create(incubator, engine.rootContext());
        int step = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            if (incubator.made) {
                ++step;
                incubator.made->setWidth(step % 2 ? 330.0 : 900.0);
                incubator.made->setProperty("model", candidates[(attempt + step) % candidates.size()]);
            }
            return !incubator.isLoading();
        }));
        std::unique_ptr<QObject> made(incubator.object());
        engine.setIncubationController(before);
        ASSERT_TRUE(made);
        ASSERT_TRUE(drawsFrames());
    }
    EXPECT_THAT(loops.said, IsEmpty()) << "rows made a little at a time";

    // A row that its list hides or drops as it is told of the row's new height, as a list that follows its
    // current row does when the height moves the view.
    for (const bool dropped : {false, true})
        for (std::size_t index = 0; index + 1 < candidates.size(); ++index) {
            std::unique_ptr<QObject> held(component.createWithInitialProperties(
                {{QStringLiteral("model"), candidates[index]}, {QStringLiteral("width"), 560.0}}));
            ASSERT_TRUE(held) << component.errorString().toStdString();
            auto* row = qobject_cast<QQuickItem*>(held.get());
            row->setParentItem(window->contentItem());
            ASSERT_TRUE(drawsFrames());
            QObject::connect(row, &QQuickItem::implicitHeightChanged, row, [row, dropped] {
                if (dropped)
                    row->setParentItem(nullptr);
                else
                    row->setVisible(false);
            });
            row->setWidth(330.0);
            row->setProperty("model", candidates[index + 1]);
        }
    EXPECT_THAT(loops.said, IsEmpty()) << "rows hidden or dropped as their height is told";
}

// The ignore list's rows, the Restore Center's and those of a restore that fell short, with names long enough
// to wrap.
TEST_F(RowHeightTest, AnIgnoredAndARestoreRowAreMadeAtTheHeightTheySettleAt) {
    for (int index = 0; index < 4; ++index)
        home.file(".cache/com.example.VeryLongVendorName.DesktopClient.RendererProcessCache-store-" +
                      std::to_string(index) + "/entry",
                  8192 + index);
    home.makeOld();
    onboarded();
    watch.enter("scanning");
    scan();
    watch.enter("hiding two rows");
    for (int index = 0; index < 2; ++index)
        model().ignoreCandidates(model().report().candidates.front());
    moveTheRestToTheTrash();
    ASSERT_GE(model().ignoredItems().size(), 1U);
    const auto asTheyAre = [](QVariantMap data) { return data; };
    // Made at one width and given another, as a row made a little at a time is.
    givenAnotherWidth = true;
    for (const char* language : {"en", "zh-Hant", "de", "fr"}) {
        watch.enter(std::string("opening the window in ") + language);
        open(language, smaller);
        presenter().select("settings");
        // The ignore list is behind the page's disclosure.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            QQuickItem* details =
                first([](QQuickItem* item) { return isOfType(item, "DetailDisclosureCard_QMLTYPE"); });
            return details && details->setProperty("expanded", true);
        })) << language;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem()) && modelOf("IgnoreListCard_QMLTYPE") != nullptr;
        })) << language;
        expectEachRowMadeAtItsHeight(modelOf("IgnoreListCard_QMLTYPE"), "IgnoredItemRow.qml", language,
                                     asTheyAre, {300.0, 1400.0});
        presenter().select("restoreHistory");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem()) && modelOf("RestoreCenterCard_QMLTYPE") != nullptr;
        })) << language;
        expectEachRowMadeAtItsHeight(modelOf("RestoreCenterCard_QMLTYPE"), "RestoreItemRow.qml", language,
                                     asTheyAre, {300.0, 1400.0});
    }
    // One of them gone from the Trash: the outcome lists what could not be put back.
    watch.enter("restoring");
    home.remove(".local/share/Trash/files/" + trashed().front());
    presenter().restoreLastCleanResult();
    settle();
    ASSERT_TRUE(model().lastRestoreResult());
    for (const char* language : {"en", "zh-Hant", "de", "fr"}) {
        watch.enter(std::string("opening the window in ") + language);
        open(language, smaller);
        presenter().select("cleanup");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem()) && modelOf("CleanupSuccessView_QMLTYPE") != nullptr;
        })) << language;
        expectEachRowOfTheListMadeAtItsHeight("CleanupSuccessView_QMLTYPE", language);
    }
}

// Duplicate groups of several copies with long names and names in other scripts, deep in folders: a group's
// card, its copies' rows within it.
TEST_F(RowHeightTest, ADuplicateGroupsCardIsMadeAtTheHeightItSettlesAt) {
    const std::string names[] = {
        "Familienurlaub Gardasee Sommer 2023 - Panorama vom Monte Baldo (Originalgröße).jpg",
        "家族旅行の写真・京都の紅葉と嵐山の竹林・二〇二三年秋.jpg", "تقرير المصروفات السنوي للعائلة.pdf"};
    const char* folders[] = {"Pictures/Scans/Familie/", "Downloads/Older downloads/",
                             "Desktop/Aufräumen später/", "Documents/Archive/2023/"};
    for (std::size_t group = 0; group < std::size(names); ++group)
        for (std::size_t copy = 0; copy < 2 + group; ++copy) {
            const FileURL url = home.file(folders[copy] + names[group], 1);
            std::filesystem::resize_file(url.path(), (20 << 20) + group);
            std::ofstream(url.path(), std::ios::binary | std::ios::in | std::ios::ate) << group;
        }
    home.makeOld();
    onboarded();
    watch.enter("scanning for insights");
    presenter().startInsightsScan();
    settle();
    ASSERT_EQ(presenter().insights().duplicateReviewGroups().size(), std::size(names));
    for (const char* language : {"de", "fr", "ja"}) {
        watch.enter(std::string("opening the window in ") + language);
        open(language, smaller);
        presenter().select("duplicates");
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem()) &&
                   modelOf("DuplicateCandidatesPanel_QMLTYPE") != nullptr;
        })) << language;
        expectEachRowMadeAtItsHeight(modelOf("DuplicateCandidatesPanel_QMLTYPE"), "DuplicateGroupCard.qml",
                                     language,
                                     [](QVariantMap data) {
                                         return QVariantMap{{QStringLiteral("model"), data}};
                                     },
                                     {340.0, 1400.0});
    }
}

/// Each text of each card of the types given inside `root`, of at least the number of texts given, stands
/// below the one before it, inside the card. A layout made a little at a time can miss a text that grows as
/// its width comes, and keep its old height for good.
using Cards = std::initializer_list<std::pair<const char*, std::size_t>>;
void expectCardsStackTheirTexts(QQuickItem* root, Cards cards, const std::string& language) {
    for (const auto& [type, leastTexts] : cards) {
        // Named again: a lambda cannot capture a structured binding in every compiler.
        const char* cardType = type;
        const std::string where = language + ", " + cardType;
        QQuickItem* card = nullptr;
        visit(root, [&](QQuickItem* item) {
            if (!card && isOfType(item, cardType))
                card = item;
        });
        ASSERT_TRUE(card) << where;
        std::vector<QRectF> texts;
        std::vector<std::string> said;
        visit(card, [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->isVisible() && item->height() > 0 &&
                !item->property("text").toString().isEmpty()) {
                texts.push_back(item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height())));
                said.push_back(item->property("text").toString().left(30).toStdString());
            }
        });
        ASSERT_GE(texts.size(), leastTexts) << where;
        for (std::size_t index = 0; index < texts.size(); ++index) {
            EXPECT_LE(texts[index].bottom(), card->height() + 0.5)
                << where << ": \"" << said[index] << "\" stands below the card's " << card->height() << " px";
            for (std::size_t other = index + 1; other < texts.size(); ++other)
                EXPECT_FALSE(texts[index].intersects(texts[other]))
                    << where << ": \"" << said[index] << "\" and \"" << said[other] << "\" overlap";
        }
    }
}

/// Makes `file` a little at a time, as a busy machine makes a page, while its width comes and goes as the
/// page's own layouts settle around it, then gives it `shown`'s width: once it is made, its cards stack their
/// texts.
void expectMadeALittleAtATimeStacksItsTexts(RowHeightTest& test, SlowIncubation& slowly, const QString& file,
                                            const QVariantMap& properties, QQuickItem* shown, Cards cards,
                                            const std::string& language) {
    QQmlIncubationController* before = test.engine.incubationController();
    for (int attempt = 0; attempt < 8; ++attempt) {
        test.engine.setIncubationController(&slowly);
        QQmlComponent component(&test.engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/") + file));
        ParentedIncubator incubator;
        incubator.parent = test.window->contentItem();
        incubator.setInitialProperties(properties);
        component.create(incubator, test.engine.rootContext());
        int step = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            test.watch.beat();
            if (incubator.made)
                incubator.made->setWidth(++step % 3 == 0 ? shown->width() : shown->width() / (1 + step % 3));
            return !incubator.isLoading();
        })) << language
            << ": " << component.errorString().toStdString();
        std::unique_ptr<QObject> object(incubator.object());
        ASSERT_TRUE(object) << language;
        test.engine.setIncubationController(before);
        auto* made = qobject_cast<QQuickItem*>(object.get());
        made->setWidth(shown->width());
        ASSERT_TRUE(test.drawsFrames(4)) << language;
        QTest::qWait(300);
        expectCardsStackTheirTexts(made, cards, language);
    }
}

// The cleanup preview's card, in a panel at the narrow width.
TEST_F(RowHeightTest, TheCleanupPreviewMadeALittleAtATimeStacksItsWrappedTexts) {
    dozenCaches();
    onboarded();
    SlowIncubation slowly;
    for (const char* language : {"en", "de", "fr"}) {
        open(language, smaller);
        presenter().select("cleanup");
        scan();
        model().selection().selectAllCandidates();
        QQuickItem* shown = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            shown = first([](QQuickItem* item) { return isOfType(item, "CleanupDetailPanel"); });
            return shown && !isLoading(window->contentItem());
        })) << language;
        expectMadeALittleAtATimeStacksItsTexts(*this, slowly, QStringLiteral("CleanupDetailPanel.qml"),
                                               {{QStringLiteral("cleanup"), shown->property("cleanup")},
                                                {QStringLiteral("height"), shown->height()}},
                                               shown, {{"CleanupPreviewPanel", 6}}, language);
    }
}

// The cards of the settings page, in a window made a little at a time, after another text size.
TEST_F(RowHeightTest, TheSettingsPageMadeALittleAtATimeStacksEachCardsWrappedTexts) {
    onboarded();
    SlowIncubation slowly;
    engine.setIncubationController(&slowly);
    for (const char* language : {"en", "ja", "fr", "ko"})
        for (const Size& size : {larger, smaller, larger}) {
            open(language, size);
            presenter().select("settings");
            QQuickItem* shown = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                watch.beat();
                shown = first([](QQuickItem* item) { return isOfType(item, "SettingsPage"); });
                return shown && !isLoading(window->contentItem());
            })) << language;
            ASSERT_TRUE(drawsFrames(4));
            QTest::qWait(300);
            expectCardsStackTheirTexts(shown,
                                       {{"PermissionStatusCard", 5},
                                        {"CleanupBehaviorCard", 7},
                                        {"LanguageCard", 2},
                                        {"AppearanceCard", 6},
                                        {"TextSizeCard", 5}},
                                       std::string(language) + " " + size.scale);
        }
    engine.setIncubationController(nullptr);
}

/// The lists as tall as their rows, up to a bound: each takes its height from its rows' own data and its
/// width, never from the rows that it has made. Made afresh, or opened, a list goes to its height in one
/// step, where one that read its rows' heights from those it had made would first take a guess from the rows
/// it made first; and it is as tall as its rows up to its bound, so that rows that fit show whole, neither
/// scrolled nor over an empty space.
struct RowHeightsTest : RowHeightTest {
    struct Place {
        std::string name;
        const char* section;
        /// Opens or makes the list, adding each height that it takes to `taken` from before its rows are
        /// made.
        std::function<QQuickItem*(std::vector<qreal>& taken)> list;
        /// What the list may take at most.
        std::function<qreal()> bound;
    };

    static void record(QQuickItem* list, std::vector<qreal>& taken) {
        QObject::connect(list, &QQuickItem::heightChanged, list,
                         [list, &taken] { taken.push_back(list->height()); });
    }

    /// The list of the menu inside the first item of the type given, opened.
    std::function<QQuickItem*(std::vector<qreal>&)> menu(const char* type) {
        return [this, type](std::vector<qreal>& taken) -> QQuickItem* {
            QQuickItem* box = firstIn(type, "QQuickComboBox");
            QObject* popup = box ? box->property("popup").value<QObject*>() : nullptr;
            QQuickItem* list = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
            if (!list)
                return nullptr;
            record(list, taken);
            QMetaObject::invokeMethod(popup, "open");
            return list;
        };
    }

    /// The list inside a copy of the first item of the type given, made afresh with its presenter at its
    /// width. The copy stands outside the page's layouts, which would give it a width of its own.
    std::function<QQuickItem*(std::vector<qreal>&)> fresh(const char* type, const char* presenter) {
        return [this, type, presenter](std::vector<qreal>& taken) -> QQuickItem* {
            QQuickItem* shown = first([&](QQuickItem* item) { return isOfType(item, type); });
            if (!shown)
                return nullptr;
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/%1.qml")
                                                      .arg(QString::fromLatin1(type).section(u'_', 0, 0))));
            auto* copy = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
            if (!copy)
                return nullptr;
            copies.emplace_back(copy);
            QVariantMap properties{{QString::fromLatin1(presenter), shown->property(presenter)}};
            // What the page gives the list, as it gives the shown one.
            if (const QVariant bound = shown->property("listHeight"); bound.isValid())
                properties.insert(QStringLiteral("listHeight"), bound);
            component.setInitialProperties(copy, properties);
            QQuickItem* list = nullptr;
            for (QQuickItem* item : copy->findChildren<QQuickItem*>())
                if (!list && item->inherits("QQuickListView"))
                    list = item;
            if (list)
                record(list, taken);
            copy->setParentItem(window->contentItem());
            copy->setWidth(shown->width());
            component.completeCreate();
            return list;
        };
    }

    void expectHeightInOneStep(const Place& place, const std::string& language) {
        const std::string where = place.name + " in " + language;
        watch.enter(where);
        presenter().select(place.section);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem());
        })) << where;
        ASSERT_TRUE(drawsFrames());
        std::vector<qreal> taken;
        QQuickItem* list = place.list(taken);
        ASSERT_TRUE(list) << where;
        ASSERT_TRUE(drawsFrames(3)) << where;
        QObject::disconnect(list, &QQuickItem::heightChanged, list, nullptr);
        ASSERT_GE(list->property("count").toInt(), 2) << where;
        const qreal height = list->height();
        EXPECT_GT(height, 0) << where;
        for (const qreal step : taken)
            EXPECT_TRUE(step == 0 || std::abs(step - height) < 0.5)
                << where << ": took " << step << " on its way to " << height;
        const qreal rows = list->property("contentHeight").toReal();
        const qreal bound = place.bound();
        EXPECT_NEAR(height, std::min(rows, bound), 1)
            << where << ": " << height << " high, for rows " << rows << " high and a bound of " << bound;
        copies.clear();
        visit(window->contentItem(), [](QQuickItem* item) {
            if (item->inherits("QQuickComboBox"))
                if (QObject* popup = item->property("popup").value<QObject*>())
                    QMetaObject::invokeMethod(popup, "close");
        });
    }

    static std::function<qreal()> fixed(qreal bound) {
        return [bound] { return bound; };
    }

    std::vector<std::unique_ptr<QQuickItem>> copies;
};

// Rows of mixed heights: long names, names in other scripts, paths that wrap, options and languages whose
// lines other fonts draw.
TEST_F(RowHeightsTest, EachListAsTallAsItsRowsTakesItsHeightInOneStepAndShowsTheRowsThatFit) {
    const char* caches[] = {
        "com.example.VeryLongVendorName.DesktopClient.RendererProcessCache-store", "日本語のキャッシュ", "a",
        "org.chromium.Chromium.SandboxedRendererProcessWithAVeryLongNameIndeed", "缓存文件夹"};
    for (const char* cache : caches)
        home.file(std::string(".cache/") + cache + "/entry", 40960);
    home.makeOld();
    onboarded();
    watch.enter("scanning");
    scan();
    watch.enter("hiding three rows");
    for (const char* hidden : {caches[0], caches[1], caches[2]}) {
        const auto& candidates = model().report().candidates;
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const CleanupCandidate& c) {
            return c.url.path().ends_with(std::string("/") + hidden);
        });
        ASSERT_NE(found, candidates.end()) << hidden;
        model().ignoreCandidates(*found);
    }
    const auto mixedOptions = [this](std::vector<qreal>& taken) -> QQuickItem* {
        QQuickItem* panel =
            first([](QQuickItem* item) { return isOfType(item, "CandidateListPanel_QMLTYPE"); });
        if (!panel)
            return nullptr;
        panel->setProperty("showsFilters", true);
        QCoreApplication::processEvents();
        QQuickItem* picker = first([](QQuickItem* item) { return isOfType(item, "FilterPicker_QMLTYPE"); });
        if (!picker)
            return nullptr;
        QVariantList options;
        for (const char* title : {"All kinds", "日本語のキャッシュ", "한국어 캐시", "Caches", "缓存文件夹",
                                  "com.example.VeryLongApplicationIdentifierForTesting.Helper"})
            options.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)}});
        picker->setProperty("options", options);
        return menu("FilterPicker_QMLTYPE")(taken);
    };
    const auto ignoreList = [this](std::vector<qreal>& taken) -> QQuickItem* {
        QQuickItem* details =
            first([](QQuickItem* item) { return isOfType(item, "DetailDisclosureCard_QMLTYPE"); });
        if (details)
            details->setProperty("expanded", true);
        [[maybe_unused]] const bool made = QTest::qWaitFor([&] {
            watch.beat();
            return !isLoading(window->contentItem()) && listIn("IgnoreListCard_QMLTYPE");
        });
        return drawsFrames() ? fresh("IgnoreListCard_QMLTYPE", "settings")(taken) : nullptr;
    };
    const std::vector<Place> beforeTheTrash = {
        {"the filter popup", "cleanup", mixedOptions, fixed(320 - 12)},
        {"the language menu", "settings", menu("LanguageMenu_QMLTYPE"), fixed(340 - 12)},
        {"the ignore list", "settings", ignoreList, fixed(460)},
    };
    for (const char* language : {"en", "de"}) {
        watch.enter(std::string("opening the window in ") + language);
        open(language, smaller);
        for (const Place& place : beforeTheTrash)
            expectHeightInOneStep(place, language);
    }

    moveTheRestToTheTrash();
    ASSERT_EQ(trashed().size(), 2U);
    const Place restoreCenter{
        "the Restore Center's list", "restoreHistory", fresh("RestoreCenterCard_QMLTYPE", "history"), [this] {
            return first([](QQuickItem* item) { return isOfType(item, "RestoreCenterCard_QMLTYPE"); })
                ->property("listHeight")
                .toReal();
        }};
    // Both gone from the Trash: the outcome lists what could not be put back.
    const Place failures{"the restore failures' list", "cleanup",
                         fresh("CleanupSuccessView_QMLTYPE", "presenter"), fixed(180)};
    for (const char* language : {"en", "de"}) {
        open(language, smaller);
        expectHeightInOneStep(restoreCenter, language);
    }
    watch.enter("restoring");
    for (const std::string& name : trashed())
        home.remove(".local/share/Trash/files/" + name);
    presenter().restoreLastCleanResult();
    settle();
    for (const char* language : {"en", "de"}) {
        open(language, smaller);
        expectHeightInOneStep(failures, language);
    }
}

// The pages that the rail and its More menu reach, those behind More last.
constexpr const char* walkPages[] = {
    "dashboard", "cleanup",  "reviewEvidence", "restoreHistory", "heatmap",     "largeFiles",    "duplicates",
    "system",    "settings", "downloads",      "security",       "cpuAnalysis", "memoryAnalysis"};
constexpr std::size_t firstBehindMore = 9;

struct WalkKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr WalkKey walkKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},         {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},     {"End", Qt::Key_End, Qt::NoModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier}, {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},   {"Escape", Qt::Key_Escape, Qt::NoModifier}};

// Every kind of step, each with how often the seed draws it: the keys one each, the rest as below.
struct WalkKind {
    const char* name;
    int weight;
};
constexpr WalkKind otherKinds[] = {
    {"resize", 1},         {"language", 1},   {"text size", 1}, {"page", 4},   {"wheel", 3},  {"list end", 1},
    {"click", 3},          {"disclosure", 2}, {"tick", 1},      {"menu", 1},   {"filter", 1}, {"search", 1},
    {"select visible", 1}, {"filters", 1},    {"hide row", 1},  {"dialog", 1}, {"restore", 1}};

std::vector<std::string> walkKinds() {
    std::vector<std::string> kinds;
    for (const WalkKind& kind : otherKinds)
        kinds.emplace_back(kind.name);
    for (const WalkKey& key : walkKeys)
        kinds.emplace_back(key.name);
    return kinds;
}

// A few fixed seeds here; `scripts/walk` runs as many others as it is given. 1028 starts a scan on a busy
// machine while the review is still being made, which once hung or ended the window.
constexpr unsigned fixedSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 1028};

/// What a fixed seed must take besides what it draws: the pages and kinds are dealt out among the fixed
/// seeds, so that together they take all of them. Another seed takes what it draws.
std::vector<std::string> shareOf(unsigned seed) {
    const auto at = std::find(std::begin(fixedSeeds), std::end(fixedSeeds), seed);
    if (at == std::end(fixedSeeds))
        return {};
    std::vector<std::string> all(std::begin(walkPages), std::end(walkPages));
    for (std::string& kind : walkKinds())
        all.push_back(std::move(kind));
    std::vector<std::string> share;
    for (std::size_t index = static_cast<std::size_t>(at - std::begin(fixedSeeds)); index < all.size();
         index += std::size(fixedSeeds))
        share.push_back(all[index]);
    return share;
}

/// A seeded walk over the whole window, as a user goes: the rail and its More menu to every page, clicks,
/// the keys, the wheel over a list and its ends, dialogs opened, read and answered, a page's own controls, a
/// size anywhere between the two extremes, the language and the text size, in whatever order the seed gives,
/// on a home whose rows differ in height. Every step is checked as a state of its own; a failure names the
/// seed and the steps that led to it. Each walk says which pages and kinds of step it took.
struct WalkTest : ResponsivenessTest, ::testing::WithParamInterface<unsigned> {
    // A step is one call, and a page made a little at a time on a loaded machine takes longer than a state of
    // the other tests; a loop that makes rows still ends the walk through its memory within seconds.
    WalkTest() : ResponsivenessTest(3 * stallBound) {}

    void SetUp() override {
        dozenCaches();
        // Rows of other heights: a name too long for its line, other scripts, a line feed in a name.
        for (const char* cache :
             {"com.example.VeryLongApplicationIdentifierForTesting.Helper",
              "org.chromium.Chromium.SandboxedRendererProcessWithAVeryLongNameIndeed", "日本語のキャッシュ",
              "缓存文件夹", "한국어 캐시", "مخزن مؤقت", "line\nfeed"})
            home.file(std::string(".cache/") + cache + "/entry", 40960);
        home.makeOld();
        onboarded();
    }

    std::mt19937 random{GetParam()};
    int below(int bound) { return std::uniform_int_distribution<int>(0, std::max(0, bound - 1))(random); }

    QQuickItem* any(const std::function<bool(QQuickItem*)>& wanted) {
        std::vector<QQuickItem*> found;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->isVisible() && wanted(item))
                found.push_back(item);
        });
        return found.empty() ? nullptr : found[below(static_cast<int>(found.size()))];
    }

    QQuickItem* anyList() {
        return any([](QQuickItem* item) { return item->inherits("QQuickListView") && item->height() > 0; });
    }

    QObject* cleanup() {
        QQuickItem* panel =
            first([](QQuickItem* item) { return isOfType(item, "CandidateListPanel_QMLTYPE"); });
        return panel ? panel->property("cleanup").value<QObject*>() : nullptr;
    }

    /// The dialog that is open, the one that holds the focus where two are: one asked for while the window
    /// was still being made opens once it is, and another may have opened meanwhile.
    QObject* openDialog() {
        QObject* found = nullptr;
        for (QObject* object : window->findChildren<QObject*>())
            if (QByteArray(object->metaObject()->className()).startsWith("KDialog_QMLTYPE") &&
                object->property("opened").toBool()) {
                QQuickItem* shown = popupItemOf(object);
                if (!found || (shown && inside(window->activeFocusItem(), shown)))
                    found = object;
            }
        return found;
    }

    static QQuickItem* popupItemOf(QObject* popup) {
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        return content ? content->parentItem() : nullptr;
    }

    static bool inside(QQuickItem* item, QQuickItem* holder) {
        for (; item; item = item->parentItem())
            if (item == holder)
                return true;
        return false;
    }

    /// A press and release of the pointer at the middle of the item, where that is inside the window.
    bool click(QQuickItem* item) {
        if (!item || item->width() <= 0 || item->height() <= 0)
            return false;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!QRectF(0, 0, window->width(), window->height()).contains(at))
            return false;
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        watch.beat();
        return true;
    }

    void wheel(QQuickItem* over, int clicks) {
        const QPointF at = over->mapToScene(QPointF(over->width() / 2, std::min(over->height() / 2, 40.0)));
        for (int click = 0; click < std::abs(clicks); ++click) {
            QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, clicks > 0 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            wheelTime += 40 + below(80);
            event.setTimestamp(wheelTime);
            QCoreApplication::sendEvent(window.get(), &event);
            QTest::qWait(10);
            watch.beat();
        }
    }

    /// A page, through the rail's button or the entry of its More menu, as a pointer chooses it.
    std::string page(const std::string& section) {
        const std::size_t at =
            std::find(std::begin(walkPages), std::end(walkPages), section) - std::begin(walkPages);
        if (at < firstBehindMore) {
            QQuickItem* button = first([&](QQuickItem* item) {
                return isOfType(item, "RailButton_QMLTYPE") &&
                       item->property("entry").toMap().value("id").toString().toStdString() == section;
            });
            if (!click(button))
                return "no rail button for " + section;
            return "page " + section;
        }
        QQuickItem* more = first([](QQuickItem* item) {
            return isOfType(item, "RailButton_QMLTYPE") && item->property("symbol").toString() == "ellipsis";
        });
        if (!click(more))
            return "no More button";
        QQuickItem* entry = nullptr;
        [[maybe_unused]] const bool shown = QTest::qWaitFor(
            [&] {
                watch.beat();
                entry = first([&](QQuickItem* item) {
                    return item->inherits("QQuickMenuItem") &&
                           item->property("modelData").toMap().value("id").toString().toStdString() ==
                               section;
                });
                // Once the menu stands in its place: it opens beside the button after it is made.
                QObject* menu = entry && entry->parentItem()
                                    ? entry->parentItem()->property("popup").value<QObject*>()
                                    : nullptr;
                return menu && entry->width() > 0 && menu->property("opened").toBool();
            },
            2000);
        QTest::qWait(50);
        if (!click(entry) || presenter().section().toStdString() != section) {
            QTest::keyClick(window.get(), Qt::Key_Escape);
            return "no entry of More for " + section;
        }
        return "page " + section + " from More";
    }

    /// Asks for a dialog where none is open, reads it, and answers it: by Escape, or by a click on one of its
    /// buttons (`answer` 0, 1 and 2, else as the seed gives). A dialog that does not show as asked, or does
    /// not hold the focus, is a fault.
    std::string dialog(int answer = -1) {
        QObject* open = openDialog();
        std::string asked;
        if (!open) {
            // The review asks for the move of what is ticked in it.
            if (below(2) == 0 && cleanup() && model().selection().hasSelection() && !model().isBusy() &&
                madeWhole()) {
                presenter().beginMoveSelectedToTrash();
                asked = "ask to move the ticked rows";
            } else {
                // The file manager neither answers nor opens the folder: the alert says so.
                fake.fileManagerAnswers = false;
                fake.folderOpens = false;
                presenter().revealInFinder(home.url(".cache/pip"));
                fake.fileManagerAnswers = true;
                fake.folderOpens = true;
                asked = "ask to show a folder that cannot be shown";
            }
            [[maybe_unused]] const bool came = QTest::qWaitFor(
                [&] {
                    watch.beat();
                    return (open = openDialog()) != nullptr;
                },
                20000);
            if (!open) {
                faults.push_back(path + ", " + asked + ": no dialog opened");
                return asked;
            }
        }
        const QString title = open->property("title").toString();
        QQuickItem* shown = popupItemOf(open);
        if (title.isEmpty())
            faults.push_back(asked + ": the dialog has no title");
        if (!shown || !QRectF(0, 0, window->width(), window->height())
                           .contains(shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()))))
            faults.push_back(asked + ": the dialog is not inside the window");
        else if (!inside(window->activeFocusItem(), shown))
            faults.push_back(asked + ": the open dialog does not hold the focus");
        const bool confirms = !open->property("confirmTitle").toString().isEmpty();
        const int how = answer >= 0 ? answer : below(3);
        const QString wanted =
            open->property(how == 2 && confirms ? "confirmTitle" : "cancelTitle").toString();
        std::string said;
        if (how == 0 || !shown) {
            QTest::keyClick(window.get(), Qt::Key_Escape);
            said = "Escape";
        } else {
            QQuickItem* button = nullptr;
            visit(shown, [&](QQuickItem* item) {
                if (!button && item->inherits("QQuickAbstractButton") && item->isVisible() &&
                    item->property("text").toString() == wanted)
                    button = item;
            });
            if (!click(button))
                faults.push_back(asked + ": the dialog's \"" + wanted.toStdString() + "\" cannot be clicked");
            said = "\"" + wanted.toStdString() + "\"";
        }
        if (!QTest::qWaitFor(
                [&] {
                    watch.beat();
                    return !open->property("opened").toBool();
                },
                4000))
            faults.push_back(asked + ": the dialog stayed open after " + said);
        settle();
        return (asked.empty() ? "" : asked + ", ") + "dialog \"" + title.toStdString() + "\" answered by " +
               said;
    }

    bool dialogOpen() { return openDialog() != nullptr; }

    /// One step of the kind named, and what it was; a step with nothing to work on starts with "no " or
    /// "nothing ".
    std::string step(const std::string& kind) {
        static constexpr const char* scales[] = {"standard", "large", "extraLarge"};
        for (const WalkKey& key : walkKeys)
            if (kind == key.name) {
                QTest::keyClick(window.get(), key.key, key.modifiers);
                return std::string("key ") + key.name;
            }
        if (kind == "resize") {
            const QSize size(1024 + below(1920 - 1024 + 1), 700 + below(1080 - 700 + 1));
            window->resize(size);
            return "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        }
        if (kind == "language") {
            const char* language = languages[below(std::size(languages))];
            presenter().setLanguage(language);
            return std::string("language ") + language;
        }
        if (kind == "text size") {
            const char* scale = scales[below(std::size(scales))];
            presenter().setTextScale(scale);
            return std::string("text size ") + scale;
        }
        if (kind == "dialog")
            return dialog();
        if (kind == "click") {
            // Whatever can be clicked where the pointer can reach it; a modal dialog takes the click to
            // itself.
            QQuickItem* button = any([&](QQuickItem* item) {
                if (!item->inherits("QQuickAbstractButton") || !item->isEnabled() || item->width() <= 0)
                    return false;
                const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                return QRectF(0, 0, window->width(), window->height()).contains(at);
            });
            if (!button)
                return "no button to click";
            const std::string name = label(button).toStdString();
            click(button);
            return "click \"" + name + "\"";
        }
        // The rest reach into the page, which a modal dialog keeps the user from.
        if (dialogOpen())
            return "nothing but the dialog can be reached";
        if (kind == "page")
            return page(walkPages[below(std::size(walkPages))]);
        if (kind == "hide row") {
            // A row hidden from the review fills the ignore list.
            QObject* presenter = cleanup();
            QObject* candidates = presenter ? presenter->property("candidates").value<QObject*>() : nullptr;
            QQuickItem* row = any([](QQuickItem* item) { return isOfType(item, "CandidateRow_QMLTYPE"); });
            if (!candidates || !row || !row->parentItem())
                return "no row to hide";
            const int index = row->parentItem()->parentItem()->property("index").toInt();
            QMetaObject::invokeMethod(candidates, "ignore", Q_ARG(int, index),
                                      Q_ARG(QString, below(2) ? "untilShownAgain" : "oneWeek"));
            return "hide row " + std::to_string(index);
        }
        if (kind == "restore") {
            // Its button is there once the page is made: a state changed while the engine still makes the
            // page it leaves can hang Qt 6.4 in the half-made page's teardown.
            if (!madeWhole())
                return "nothing made to restore from";
            presenter().restoreLastCleanResult();
            settle();
            return "restore the last move";
        }
        if (kind == "wheel") {
            QQuickItem* list = anyList();
            if (!list)
                return "no list to turn the wheel over";
            const int clicks = below(2) ? 1 + below(15) : -1 - below(6);
            wheel(list, clicks);
            return "wheel " + std::to_string(clicks) + " over " + list->metaObject()->className();
        }
        if (kind == "list end") {
            QQuickItem* list = anyList();
            if (!list)
                return "no list to go to the end of";
            const bool end = below(2);
            QMetaObject::invokeMethod(list, end ? "positionViewAtEnd" : "positionViewAtBeginning");
            return std::string("to the list's ") + (end ? "end" : "start");
        }
        if (kind == "disclosure") {
            QQuickItem* button = any([](QQuickItem* item) {
                return item->inherits("QQuickAbstractButton") && item->property("expanded").isValid();
            });
            if (!button)
                return "no disclosure";
            const std::string name = label(button).toStdString();
            press(button);
            return "disclosure \"" + name + "\"";
        }
        if (kind == "tick") {
            QQuickItem* tick = any([](QQuickItem* item) {
                return item->inherits("QQuickCheckBox") &&
                       isOfType(item->parentItem()->parentItem()->parentItem(), "CandidateRow_QMLTYPE");
            });
            if (!tick)
                return "no row to tick";
            press(tick);
            return "tick a row";
        }
        if (kind == "menu") {
            QQuickItem* box = any([](QQuickItem* item) { return item->inherits("QQuickComboBox"); });
            QObject* popup = box ? box->property("popup").value<QObject*>() : nullptr;
            if (!popup)
                return "no menu";
            const bool open = !popup->property("visible").toBool();
            QMetaObject::invokeMethod(popup, open ? "open" : "close");
            return open ? "open a menu" : "close a menu";
        }
        if (kind == "filter") {
            QObject* presenter = cleanup();
            if (!presenter)
                return "no filter";
            static constexpr const char* filters[] = {"categoryIndex", "safetyIndex", "groupingIndex"};
            const char* filter = filters[below(std::size(filters))];
            const QString options = QString::fromLatin1(filter).replace("Index", "Options");
            const int value =
                below(static_cast<int>(presenter->property(options.toLatin1()).toList().size()));
            presenter->setProperty(filter, value);
            return std::string(filter) + " " + std::to_string(value);
        }
        if (kind == "search") {
            QObject* presenter = cleanup();
            if (!presenter)
                return "no search";
            static constexpr const char* searches[] = {"", "", "cache", "Helper", "日本", "e", "zzz"};
            const char* search = searches[below(std::size(searches))];
            presenter->setProperty("searchText", QString::fromUtf8(search));
            return std::string("search \"") + search + "\"";
        }
        if (kind == "select visible") {
            QObject* presenter = cleanup();
            if (!presenter)
                return "no selection";
            QMetaObject::invokeMethod(presenter, "toggleVisibleSelection");
            return "select the visible rows";
        }
        QQuickItem* panel =
            first([](QQuickItem* item) { return isOfType(item, "CandidateListPanel_QMLTYPE"); });
        if (!panel)
            return "no filters";
        const bool shows = !panel->property("showsFilters").toBool();
        panel->setProperty("showsFilters", shows);
        return shows ? "show the filters" : "hide the filters";
    }

    /// The kind of step that the seed draws.
    std::string drawKind() {
        int total = static_cast<int>(std::size(walkKeys));
        for (const WalkKind& kind : otherKinds)
            total += kind.weight;
        int drawn = below(total);
        for (const WalkKind& kind : otherKinds)
            if ((drawn -= kind.weight) < 0)
                return kind.name;
        return walkKeys[drawn].name;
    }

    /// A binding or polish loop that Qt caught, a fault of its own, and often the start of one it does not.
    static inline std::vector<std::string>* loops = nullptr;
    static void hearLoops(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (loops && (message.contains(u"Binding loop") || message.contains(u"polish() loop") ||
                      message.contains(u"polish() inside updatePolish()")))
            loops->push_back(message.toStdString());
        previousHandler(type, context, message);
    }
    static inline QtMessageHandler previousHandler = nullptr;

    /// Whether the window is whole: nothing left for the engine to make.
    bool madeWhole() {
        return eventually([&] {
            watch.beat();
            return !isLoading(window->contentItem()) && !isIncubating(engine);
        });
    }

    std::string path;
    std::map<std::string, int> kindsTaken;
    std::set<std::string> pagesTaken;
    std::vector<std::string> owed;
    std::vector<std::string> heard;

    /// One step, of the kind or to the page named: whether there was something to work on.
    bool take(const std::string& wanted) {
        const bool isPage =
            std::find(std::begin(walkPages), std::end(walkPages), wanted) != std::end(walkPages);
        const std::string done = isPage ? page(wanted) : step(wanted);
        if (done.starts_with("no ") || done.starts_with("nothing "))
            return false;
        path += ", " + done;
        QTest::qWait(below(3) * 100);
        check(path);
        if (QObject* open = openDialog()) {
            QQuickItem* shown = popupItemOf(open);
            if (shown && !inside(window->activeFocusItem(), shown))
                faults.push_back(path + ": the open dialog does not hold the focus");
        }
        for (const std::string& loop : heard)
            faults.emplace_back(path).append(": ").append(loop);
        heard.clear();
        const std::string kind = isPage ? "page" : wanted;
        ++kindsTaken[kind];
        const std::string shownPage = presenter().section().toStdString();
        pagesTaken.insert(shownPage);
        std::erase_if(owed, [&](const std::string& one) { return one == kind || one == shownPage; });
        return true;
    }

    void walk(int steps) {
        loops = &heard;
        previousHandler = qInstallMessageHandler(hearLoops);
        owed = shareOf(GetParam());
        const std::vector<std::string> share = owed;
        // Half the walks on what a busy machine leaves the window: rows past the view made a little at a
        // time.
        const bool busy = below(2);
        if (busy)
            engine.setIncubationController(&slowly);
        const char* language = languages[below(std::size(languages))];
        open(language, below(2) ? smaller : larger);
        presenter().select("cleanup");
        scan();
        path = "seed " + std::to_string(GetParam()) + (busy ? ", busy," : "") + " in " + language;
        itemBound = 20000;
        // A step with nothing to work on is tried again as another, up to a bound. A fixed seed takes what it
        // owes among the steps it draws.
        for (int taken = 0, tried = 0; taken < steps && tried < 4 * steps && faults.empty(); ++tried) {
            const std::string kind =
                !owed.empty() && below(5) == 0 ? owed[below(static_cast<int>(owed.size()))] : drawKind();
            taken += take(kind);
        }
        // What it still owes, from the pages where the review's controls and the others' are.
        for (const char* from : {"cleanup", "settings", "dashboard"}) {
            if (owed.empty() || !faults.empty())
                break;
            if (dialogOpen())
                take("Escape");
            take(from);
            madeWhole();
            for (const std::string& one : std::vector(owed))
                if (faults.empty())
                    take(one);
        }
        std::string pages;
        for (const std::string& one : pagesTaken)
            pages += " " + one;
        std::string kinds;
        for (const auto& [kind, count] : kindsTaken)
            kinds += " " + kind + "×" + std::to_string(count);
        std::printf("seed %u took %zu pages:%s\nand %zu kinds of step:%s\n", GetParam(), pagesTaken.size(),
                    pages.c_str(), kindsTaken.size(), kinds.c_str());
        if (std::getenv("KORVANE_WALK_SAY"))
            std::fprintf(stderr, "%s\n", path.c_str());
        closeWindow();
        qInstallMessageHandler(previousHandler);
        loops = nullptr;
        EXPECT_THAT(faults, IsEmpty());
        if (faults.empty()) {
            EXPECT_THAT(owed, IsEmpty()) << "of its share of the pages and kinds of step; " << path;
        }
    }

    ulong wheelTime = 1000;

    SlowIncubation slowly;
    ~WalkTest() override {
        closeWindow();
        engine.setIncubationController(nullptr);
    }
};

TEST_P(WalkTest, NoOrderOfStepsStopsTheWindow) {
    const char* steps = std::getenv("KORVANE_WALK_STEPS");
    walk(steps ? std::stoi(steps) : 60);
}

std::vector<unsigned> walkSeeds() {
    if (const char* given = std::getenv("KORVANE_WALK_SEEDS")) {
        const unsigned first = std::getenv("KORVANE_WALK_FIRST")
                                   ? static_cast<unsigned>(std::stoul(std::getenv("KORVANE_WALK_FIRST")))
                                   : 100U;
        std::vector<unsigned> seeds(std::stoul(given));
        std::iota(seeds.begin(), seeds.end(), first);
        return seeds;
    }
    return {std::begin(fixedSeeds), std::end(fixedSeeds)};
}
INSTANTIATE_TEST_SUITE_P(Seeds, WalkTest, ::testing::ValuesIn(walkSeeds()));

// The fixed seeds' shares, each of which its walk checks that it took, are every page that the rail and its
// More menu offer and every kind of step.
struct WalkPlanTest : DashboardTest {};

TEST_F(WalkPlanTest, TheFixedSeedsShareEveryPageOfTheRailAndEveryKindOfStep) {
    onboarded();
    std::set<std::string> offered;
    for (const QVariant& entry : presenter().railSections())
        offered.insert(entry.toMap().value("id").toString().toStdString());
    EXPECT_EQ(offered, std::set<std::string>(std::begin(walkPages), std::end(walkPages)));
    std::set<std::string> shared;
    for (const unsigned seed : fixedSeeds)
        for (const std::string& one : shareOf(seed)) {
            EXPECT_TRUE(shared.insert(one).second) << one << " is dealt twice";
        }
    std::set<std::string> all(std::begin(walkPages), std::end(walkPages));
    for (const std::string& kind : walkKinds())
        all.insert(kind);
    EXPECT_EQ(shared, all);
}

} // namespace
} // namespace korvane::testing
