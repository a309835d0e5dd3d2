#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Update/KorvaneUpdate.h"
#include "KorvaneUI/Views/Cleanup/CandidateListModel.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"
#include "KorvaneUI/Views/History/RestoreItemListModel.h"
#include "KorvaneUI/Views/Insights/InsightFileRows.h"
#include "KorvaneUI/Views/Insights/StorageHeatmapPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(Korvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_ViewsPlugin)

std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
    // Drawn without a GPU, as on a machine without one.
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace korvane::testing {
namespace {

QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

/// An engine with the program's modules, and the windows it shows, put away as the program would.
struct QmlViews {
    QmlViews() {
        warnings.clear();
        previous = qInstallMessageHandler(collect);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    }
    ~QmlViews() {
        // A window is put away as the program would: hidden first, so that its scene graph lets go.
        for (auto& window : windows) {
            window->hide();
            window.release()->deleteLater();
        }
        windows.clear();
        // What a Loader let go is deleted later: now, before the engine goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
    }

    QQuickWindow* show(const QByteArray& qml, const QVariantMap& properties = {}) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        return shown(component, properties);
    }

    // The rail's buttons come first in the Tab order, "More" after the main ones; pages add themselves to it.
    static QStringList railTitles(const DashboardPresenter& dashboard) {
        QStringList main;
        QStringList bottom;
        for (const QVariant& section : dashboard.railSections()) {
            const QVariantMap entry = section.toMap();
            if (entry[QStringLiteral("bottom")].toBool())
                bottom.append(entry[QStringLiteral("title")].toString());
            else if (!entry[QStringLiteral("overflow")].toBool())
                main.append(entry[QStringLiteral("title")].toString());
        }
        return main + QStringList{dashboard.railOverflowTitle()} + bottom;
    }

    // The page takes the focus once it is made: the text or title of the control that it gave it to.
    static QString landed(QQuickWindow* window) {
        EXPECT_TRUE(eventually([&] {
            const QQuickItem* focused = window->activeFocusItem();
            return focused && focused != window->contentItem();
        }));
        const QQuickItem* focused = window->activeFocusItem();
        return focused ? focused->property("text").toString() + focused->property("title").toString()
                       : QString();
    }

    // What each press of Tab reaches, by its text or title.
    static QStringList tabStops(QQuickWindow* window, qsizetype count) {
        QStringList names;
        while (names.size() < count) {
            QTest::keyClick(window, Qt::Key_Tab);
            const QQuickItem* focused = window->activeFocusItem();
            names.append(
                focused ? focused->property("text").toString() + focused->property("title").toString() : "");
        }
        return names;
    }

    QQuickWindow* showDashboard(DashboardPresenter& dashboard) {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
        return shown(component, {{QStringLiteral("presenter"), QVariant::fromValue(&dashboard)}});
    }

    QQuickWindow* shown(QQmlComponent& component, const QVariantMap& properties) {
        if (component.isError()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
        if (!window) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        windows.emplace_back(window);
        window->show();
        render(window);
        return window;
    }

    // The last item below `root` made from the QML type `type`.
    static QQuickItem* itemOfType(QQuickItem* root, const char* type) {
        QQuickItem* found = nullptr;
        visit(root, [&](QQuickItem* item) {
            if (QByteArray(item->metaObject()->className()).startsWith(QByteArray(type) + "_QMLTYPE"))
                found = item;
        });
        return found;
    }

    // Every item below `root` in the scene, depth first.
    static void visit(QQuickItem* root, const std::function<void(QQuickItem*)>& each) {
        for (QQuickItem* child : root->childItems()) {
            each(child);
            visit(child, each);
        }
    }

    // Painted items draw only when a frame is made; the pages and dialogs are read in the background first.
    static void render(QQuickWindow* window) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_TRUE(eventually([&] { return !isLoading(window->contentItem()); }));
        bool drawn = false;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        window->update();
        EXPECT_TRUE(eventually([&] { return drawn; }));
        QObject::disconnect(connection);
    }

    void expectNoWarnings() { EXPECT_THAT(warnings, IsEmpty()) << warnings.join(u'\n').toStdString(); }

    QtMessageHandler previous = nullptr;
    QQmlEngine engine;
    std::vector<std::unique_ptr<QQuickWindow>> windows;
};

struct QmlTest : DashboardTest, QmlViews {};

bool anyItem(const QQuickItem* item, const std::function<bool(const QQuickItem*)>& matches) {
    if (matches(item))
        return true;
    for (const QQuickItem* child : item->childItems())
        if (anyItem(child, matches))
            return true;
    return false;
}

// Each component with what it needs to draw its parts.
constexpr const char* components[] = {
    "BrandMark {}",
    "CardSurface { width: 200; height: 80; selected: true }",
    "DetailDisclosureCard { width: 300; title: 'Details'; symbol: 'info.circle'; detailsTitle: 'Show'; "
    "expanded: true; body: Component { KText { text: '<b>x<img src=y>' } } }",
    "FocusRing { target: null }",
    "Glass { width: 200; height: 80; level: 1 }",
    "IconButton { symbol: 'xmark'; accessibleName: 'Close'; selected: true }",
    "KButton { text: 'Move Selected to Trash'; primary: true; symbol: 'trash' }",
    "KButton { text: 'Cancel'; enabled: false }",
    "KDialog { title: 'Title'; message: 'Message'; confirmTitle: 'Go'; cancelTitle: 'Cancel'; "
    "Component.onCompleted: open() }",
    "KProgressBar { width: 200; value: 0.42 }",
    "KText { text: '<b>x<img src=y>' }",
    "KToolTip { visible: true; text: 'Tip' }",
    "Item { width: 40; height: 40; HoverToolTip { shown: true; text: 'Tip' } }",
    "KorvaneList { width: 200; height: 100; model: 3; delegate: KText { text: index } }",
    "PanelCard { width: 300; title: 'Card'; symbol: 'sparkles'; KText { text: 'Body' } }",
    "Pill { text: 'safe'; kind: 'safe' }",
    "Symbol { name: 'sparkles' }",
    "SymbolTile { symbol: 'checkmark.seal'; round: true; color: Theme.tileFill('accent') }",
};

TEST_F(QmlTest, EveryDesignComponentLoadsInBothSchemesWithoutAWarning) {
    for (const bool dark : {false, true}) {
        theme.setDark(dark);
        for (const char* component : components) {
            const QByteArray qml = QByteArray("import QtQuick\nimport QtQuick.Window\nimport Korvane.Design\n"
                                              "Window { width: 500; height: 400\n") +
                                   component + "\n}";
            SCOPED_TRACE(component);
            ASSERT_TRUE(show(qml));
            expectNoWarnings();
            warnings.clear();
        }
    }
}

// A heading fits its size after the layout's pass; a page left in that same turn takes the heading with it.
// A screen reader is not told that a button is disabled, so its press reaches the button: a disabled one acts
// on none of it, as "Start New Scan" must not during a cleanup.
TEST_F(QmlTest, AScreenReadersPressOfADisabledButtonDoesNothing) {
    for (const char* button : {"KButton { text: 'Start New Scan'", "IconButton { accessibleName: 'Close'"}) {
        SCOPED_TRACE(button);
        QQuickWindow* window =
            show(QByteArray("import QtQuick\nimport QtQuick.Window\nimport Korvane.Design\n"
                            "Window { width: 300; height: 200\n property int presses: 0\n") +
                 button + "; objectName: 'button'; symbol: 'xmark'; onClicked: presses++ }\n}");
        ASSERT_TRUE(window);
        auto* item = window->findChild<QQuickItem*>(QStringLiteral("button"));
        ASSERT_TRUE(item);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        ASSERT_TRUE(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(window->property("presses").toInt(), 1);
        item->setEnabled(false);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(window->property("presses").toInt(), 1);
    }
}

TEST_F(QmlTest, AHeadingGoneBeforeItFitsItsWidthLeavesNoWarning) {
    QQuickWindow* window = show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Design\n"
                                "Window { width: 500; height: 400\n"
                                "FittingText { objectName: 'heading'; width: 480; size: 24; "
                                "text: 'Speicherplatzfreigabeeinstellungen' } }");
    ASSERT_TRUE(window);
    auto* heading = window->findChild<QQuickItem*>(QStringLiteral("heading"));
    ASSERT_TRUE(heading);
    const qreal full = heading->property("font").value<QFont>().pixelSize();
    heading->setWidth(120);
    ASSERT_TRUE(eventually([&] { return heading->property("font").value<QFont>().pixelSize() < full; }));
    heading->setWidth(480);
    delete heading;
    QCoreApplication::processEvents();
    render(window);
    expectNoWarnings();
}

// Cells that share out the width of their grid, before any layout has given it one and after.
TEST_F(QmlTest, EqualColumnsShareTheirWidthWithoutALayoutLoop) {
    QQuickWindow* window =
        show("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Layouts\n"
             "import Korvane.Design\n"
             "Window { width: 500; height: 400\n"
             "EqualColumns { id: loose; columns: 2; columnSpacing: 10\n"
             "  Repeater { model: 3; Rectangle { height: 10; width: loose.cellWidth } } }\n"
             "ColumnLayout { y: 100; width: 210\n"
             "  EqualColumns { id: laid; objectName: 'laid'; columns: 2; columnSpacing: 10;"
             "  Layout.fillWidth: true\n"
             "    Repeater { model: 3; Rectangle { objectName: 'cell'; height: 10;"
             "    width: laid.cellWidth } } } } }");
    ASSERT_TRUE(window);
    auto* laid = window->findChild<QQuickItem*>(QStringLiteral("laid"));
    ASSERT_TRUE(laid);
    QList<QQuickItem*> cells;
    visit(laid, [&](QQuickItem* item) {
        if (item->objectName() == u"cell")
            cells.append(item);
    });
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0]->width(), 100);
    EXPECT_EQ(cells[1]->x(), 110);
    EXPECT_EQ(cells[2]->y(), 10);
    EXPECT_EQ(laid->implicitHeight(), 20);
    expectNoWarnings();
}

// A card with no width yet lays out nothing: made in the background, a page's cards can be arranged before
// the layout around them gives them a width, and at a width below nothing their nested texts went round in a
// polish loop. A card that takes the width of its words still shows them.
TEST_F(QmlTest, ACardLaysOutNothingUntilItHasAWidth) {
    QQuickWindow* window =
        show("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Layouts\nimport Korvane.Design\n"
             "Window { width: 500; height: 600\n"
             "PanelCard { objectName: 'narrow'; width: 0; title: 'Held Back or Skipped Items'; symbol: "
             "'lock.fill'\n"
             "  KText { objectName: 'narrowText'; text: 'Some items were held back'; wrapMode: Text.Wrap;"
             "  Layout.fillWidth: true } }\n"
             "PanelCard { objectName: 'loose'; y: 200; title: 'Selected'; symbol: 'chart.pie.fill'\n"
             "  KText { objectName: 'looseText'; text: '2 items'; Layout.fillWidth: true } } }");
    ASSERT_TRUE(window);
    const auto named = [&](const char* name) {
        return window->findChild<QQuickItem*>(QString::fromUtf8(name));
    };
    EXPECT_FALSE(named("narrowText")->isVisible());
    EXPECT_GT(named("loose")->width(), 2 * 20);
    EXPECT_TRUE(named("looseText")->isVisible());
    EXPECT_GT(named("looseText")->width(), 0);
    named("narrow")->setWidth(300);
    render(window);
    EXPECT_TRUE(named("narrowText")->isVisible());
    EXPECT_EQ(named("narrowText")->width(), 300 - 2 * 20);
    expectNoWarnings();
}

// Makes what the background would make, one piece of work a time, as a frame would between its paints.
struct SteppedIncubation : QQmlIncubationController {
    void step() {
        std::atomic<bool> more{false};
        incubateWhile(&more);
    }
    void finish() {
        while (incubatingObjectCount() > 0)
            step();
    }
};

// What an engine says when it goes: an object that was begun and never completed is only told then.
QStringList wordsAtTheEnd(std::unique_ptr<QQmlEngine> engine) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList before = warnings;
    engine.reset();
    return warnings.mid(before.size());
}

std::unique_ptr<QQmlEngine> programEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    return engine;
}

// A control whose parts are read before it is complete, made in the background and let go of half made,
// left its creation open in the engine for good. Qt then holds back every later binding error until the
// engine goes, and says at the quit that items were still being made.
TEST_F(QmlTest, AControlLetGoOfHalfMadeLeavesNoCreationOpen) {
    for (const char* control : {
             "KButton { text: 'Move Selected to Trash'; symbol: 'trash' }",
             "Item { KToolTip { text: 'Tip'; visible: true } }",
             "SymbolLink { text: 'Open'; symbol: 'folder' }",
             "MenuBarActionButton { text: 'Open Korvane'; symbol: 'sparkles' }",
             "LanguageMenu { model: [{ name: 'English' }, { name: 'Deutsch' }] }",
             "FilterPicker { title: 'Show'; options: [{ title: 'All' }, { title: 'Safe' }] }",
         }) {
        SCOPED_TRACE(control);
        auto engine = programEngine();
        SteppedIncubation incubation;
        engine->setIncubationController(&incubation);
        QQmlComponent component(engine.get());
        component.setData(QByteArray("import QtQuick\nimport Korvane.Design\nimport Korvane.Views\n"
                                     "Item { Loader { asynchronous: true; sourceComponent: Component {\n"
                                     "  Column { Repeater { model: 4; ") +
                              control + " } } } } }",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        for (int steps = 0; steps < 40; ++steps) {
            std::unique_ptr<QObject> page(component.create());
            ASSERT_TRUE(page);
            for (int step = 0; step < steps && incubation.incubatingObjectCount() > 0; ++step)
                incubation.step();
        }
        incubation.finish();
        expectNoWarnings();
        EXPECT_THAT(wordsAtTheEnd(std::move(engine)), IsEmpty());
        warnings.clear();
    }
}

// A section chosen while the last one's page is still being made lets that page go half made.
TEST_F(QmlTest, APageLeftWhileItIsMadeLeavesNoCreationOpen) {
    onboarded();
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    auto engine = programEngine();
    SteppedIncubation incubation;
    engine->setIncubationController(&incubation);
    QQmlComponent component(engine.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
    std::unique_ptr<QObject> window(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue(&dashboard)}}));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    incubation.finish();
    for (const MacDashboardSection section :
         {MacDashboardSection::settings, MacDashboardSection::restoreHistory, MacDashboardSection::cleanup,
          MacDashboardSection::system, MacDashboardSection::duplicates, MacDashboardSection::heatmap}) {
        for (int steps = 1; steps < 30; ++steps) {
            dashboard.select(section);
            // The page's file is read on the loader's thread first.
            ASSERT_TRUE(eventually([&] { return incubation.incubatingObjectCount() > 0; }));
            for (int step = 0; step < steps && incubation.incubatingObjectCount() > 0; ++step)
                incubation.step();
            dashboard.select(MacDashboardSection::dashboard);
            incubation.finish();
            // What was made whole but is no longer wanted goes on the next turn of the event loop.
            QCoreApplication::processEvents();
        }
    }
    window.reset();
    expectNoWarnings();
    EXPECT_THAT(wordsAtTheEnd(std::move(engine)), IsEmpty());
}

// A page keeps its content's width whether or not it scrolls: a width that followed the scroll bar would
// change the height that decides whether there is one, and a page about as tall as the window went round in a
// polish loop.
TEST_F(QmlTest, APageKeepsItsWidthWhetherOrNotItScrolls) {
    onboarded();
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    for (const auto& [section, type] : std::initializer_list<std::pair<MacDashboardSection, const char*>>{
             {MacDashboardSection::dashboard, "HomePage"},
             {MacDashboardSection::settings, "SettingsPage"},
             {MacDashboardSection::reviewEvidence, "EvidencePage"},
             {MacDashboardSection::system, "SystemPulsePage"},
             {MacDashboardSection::restoreHistory, "RestoreHistoryPage"}}) {
        SCOPED_TRACE(type);
        dashboard.select(section);
        render(window);
        const auto content = [&]() -> QQuickItem* {
            QQuickItem* page = itemOfType(window->contentItem(), type);
            auto* flickable = page && page->inherits("QQuickFlickable") ? page : nullptr;
            if (page && !flickable)
                visit(page, [&](QQuickItem* item) {
                    if (!flickable && item->inherits("QQuickFlickable"))
                        flickable = item;
                });
            return flickable
                       ? qvariant_cast<QQuickItem*>(flickable->property("contentItem"))->childItems().value(0)
                       : nullptr;
        };
        const auto scrolls = [&] {
            QQuickItem* flickable = content()->parentItem()->parentItem();
            return flickable->property("contentHeight").toReal() > flickable->height();
        };
        window->resize(1024, 700);
        render(window);
        ASSERT_TRUE(content());
        const bool scrolledShort = scrolls();
        const qreal shortWidth = content()->width();
        window->resize(1024, 2600);
        render(window);
        EXPECT_FALSE(scrolls());
        EXPECT_EQ(content()->width(), shortWidth) << (scrolledShort ? "scrolls at 700" : "fits at 700");
        window->resize(1240, 820);
    }
    expectNoWarnings();
}

// The rail's scroll bar is read from its file only when the rail is too short for its sections.
TEST_F(QmlTest, ARailTooShortForItsSectionsScrolls) {
    onboarded();
    QQuickWindow* window = showDashboard(presenter());
    ASSERT_TRUE(window);
    QQuickItem* rail = itemOfType(window->contentItem(), "IconRail");
    ASSERT_TRUE(rail);
    const auto scrollBar = [&] {
        QQuickItem* found = nullptr;
        visit(rail, [&](QQuickItem* item) {
            if (item->inherits("QQuickScrollBar"))
                found = item;
        });
        return found;
    };
    EXPECT_EQ(scrollBar(), nullptr);
    rail->setHeight(360);
    ASSERT_TRUE(eventually([&] { return scrollBar() != nullptr; }));
    render(window);
    // Attached to the rail's list: its handle shows what part of it is in view.
    EXPECT_GT(scrollBar()->property("size").toDouble(), 0);
    EXPECT_LT(scrollBar()->property("size").toDouble(), 1);
    expectNoWarnings();
}

TEST_F(QmlTest, TheKeyboardAloneReachesEveryControlAndStartsAScan) {
    onboarded();
    oldFiles({".cache/a"});
    QQuickWindow* window = showDashboard(presenter());
    ASSERT_TRUE(window);

    // On the home, which takes the focus at launch: the next scan's modes, the way to its settings and its
    // button, then the rail and round again. The home has no toolbar scan.
    EXPECT_EQ(landed(window), "View Restore History");
    const QStringList page{"Standard", "Aggressive", "Broader Access", "Manage in Settings", "Scan now"};
    const QStringList expected = page + railTitles(presenter()) + QStringList{"View Restore History"} + page;
    EXPECT_EQ(tabStops(window, expected.size()), expected);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_NE(model().phase(), CleanerViewModel::Phase::idle);
    settle();
    // The scan ran on the home, which now tells what it found.
    EXPECT_EQ(presenter().contentPage(), "home");
    EXPECT_EQ(presenter().section(), "dashboard");
    expectNoWarnings();
}

TEST_F(QmlTest, OnTheCleanupPageTheKeyboardReachesTheToolbarsScanAndThePagesOwn) {
    oldFiles({".cache/a"});
    QQuickWindow* window = showDashboard(reviewing());
    ASSERT_TRUE(window);
    // The page's one action takes the focus; Tab goes round the rail and the toolbar back to it.
    EXPECT_EQ(landed(window), "Scan now");
    const QStringList expected = railTitles(presenter()) + QStringList{"Start New Scan", "Scan now"};
    EXPECT_EQ(tabStops(window, expected.size()), expected);
    QTest::keyClick(window, Qt::Key_Space);
    settle();
    EXPECT_EQ(presenter().contentPage(), "cleanup");
    expectNoWarnings();
}

TEST_F(QmlTest, OnTheEvidencePageTheKeyboardReachesEveryActionAndOpensTheDetails) {
    oldFiles({".cache/a"});
    reviewing();
    scan();
    presenter().select("reviewEvidence");
    QQuickWindow* window = showDashboard(presenter());
    ASSERT_TRUE(window);
    window->resize(1024, 700);
    // The page takes the focus at its first action, and Tab goes through the rest of it.
    EXPECT_EQ(landed(window), "Select in cleanup list");
    const QStringList expected = QStringList{
        "Hide this item", "Show in File Manager", "Open Cleanup Review",
        // The recurring review: its cadence, its two actions and its three profiles.
        "Off", "Weekly", "Every 30 days", "Review cleanup candidates", "Mark reviewed", "Balanced review",
        "Downloads review", "Developer caches", "Open cleanup review", "Project folder settings", ""};
    EXPECT_EQ(tabStops(window, expected.size()), expected);
    // The last stop is the details' toggle, scrolled into view.
    QQuickItem* toggle = window->activeFocusItem();
    ASSERT_TRUE(toggle);
    const QPointF place = toggle->mapToScene(QPointF(0, 0));
    EXPECT_GE(place.y(), 0);
    EXPECT_LE(place.y() + toggle->height(), window->height());
    QTest::keyClick(window, Qt::Key_Space);
    render(window);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(window->activeFocusItem()->property("text").toString(), "Export Redacted JSON");
    EXPECT_TRUE(window->activeFocusItem()->property("enabled").toBool());
    expectNoWarnings();
}

TEST_F(QmlTest, TheSkippedItemViewsLoadWithoutAWarning) {
    const std::vector<SkippedItem> skipped{{.url = home.url("<b>x<img src=y>"), .reason = "reason"},
                                           {.url = home.url(".cache/b"), .reason = "other reason"}};
    const QVariantMap properties{
        {QStringLiteral("detail"), skippedItemsDetail(skipped, 1, AppLanguage::english, home.url())},
        {QStringLiteral("summary"), skippedItemsSafetySummary(skipped, AppLanguage::english)}};
    for (const bool dark : {false, true}) {
        theme.setDark(dark);
        ASSERT_TRUE(
            show("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Layouts\nimport Korvane.Views\n"
                 "Window { id: w; width: 500; height: 500; required property var detail; required property "
                 "var summary\n"
                 "ColumnLayout { width: 480\n"
                 "SkippedItemsDetailList { detail: w.detail; Layout.fillWidth: true }\n"
                 "SkippedItemsSafetySummaryView { summary: w.summary; Layout.fillWidth: true } } }",
                 properties));
    }
    expectNoWarnings();
}

TEST_F(QmlTest, TheRecurringSafetyReviewCardLoadsNarrowAndWideWithoutAWarning) {
    onboarded();
    const QVariantMap properties{{QStringLiteral("presenter"), QVariant::fromValue(&presenter())}};
    for (const int width : {420, 1100}) {
        for (const bool dark : {false, true}) {
            theme.setDark(dark);
            ASSERT_TRUE(
                show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Views\n"
                     "Window { id: w; width: " +
                         QByteArray::number(width) +
                         "; height: 1300; required property DashboardPresenter presenter\n"
                         "RecurringSafetyReviewCard { width: w.width - 20; presenter: w.presenter } }",
                     properties));
        }
    }
    expectNoWarnings();
}

TEST_F(QmlTest, TheStorageMapViewsAndTheRibbonLoadWithoutAWarning) {
    MacStorageInsightReport report;
    for (int index = 0; index < 40; ++index) {
        report.heatmapItems.push_back(
            StorageMapItem::make({.url = home.url("Folder " + std::to_string(index)),
                                  .displayName = "Folder " + std::to_string(index),
                                  .sizeBytes = 1'000'000 * (index % 7 + 1),
                                  .itemCount = index,
                                  .isTruncated = index % 5 == 0}));
    }
    ScanReport cleanup{.candidates = {{.id = "a", .url = home.url("Folder 3/cache"), .sizeBytes = 3'000'000}},
                       .scannedRoots = {home.url("Folder 3")},
                       .hasCompletedScan = true};
    StorageHeatmapPresenter heatmap([](const FileURL&) {});
    heatmap.update(report, cleanup, AppLanguage::english);
    for (const bool dark : {false, true}) {
        theme.setDark(dark);
        ASSERT_TRUE(
            show("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Layouts\nimport Korvane.Views\n"
                 "Window { id: w; width: 900; height: 1100; required property var heatmap\n"
                 "ColumnLayout { width: 880; spacing: 12\n"
                 "StorageTreemapLegend { heatmap: w.heatmap; Layout.fillWidth: true }\n"
                 "CandidateOverlaySummary { heatmap: w.heatmap; Layout.fillWidth: true }\n"
                 "StorageTreemapView { cells: w.heatmap.cells; Layout.fillWidth: true; "
                 "Layout.preferredHeight: 360 }\n"
                 "Repeater { model: w.heatmap.rows; delegate: HeatmapRowView { Layout.fillWidth: true; "
                 "revealTitle: w.heatmap.revealTitle } }\n"
                 "StorageCapacityRibbonView { Layout.fillWidth: true; totalBytes: 100; freeBytes: 30; "
                 "immediatelyFreeBytes: 10; reviewableBytes: 40; accessibilitySummary: 'Used 70' }\n"
                 "StorageCapacityRibbonLegendSwatch { kind: 'reviewable' } } }",
                 {{QStringLiteral("heatmap"), QVariant::fromValue(&heatmap)}}));
    }
    expectNoWarnings();
}

TEST_F(QmlTest, TheIOSGuideLoadsInBothSchemesAndLanguagesWithoutAWarning) {
    for (const char* language : {"en", "ko"}) {
        presenter().setLanguage(language);
        for (const bool dark : {false, true}) {
            theme.setDark(dark);
            ASSERT_TRUE(show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Views\n"
                             "Window { id: w; width: 1000; height: 700; required property DashboardPresenter "
                             "presenter\nIOSGuidePage { anchors.fill: parent; presenter: w.presenter } }",
                             {{QStringLiteral("presenter"), QVariant::fromValue(&presenter())}}));
        }
    }
    expectNoWarnings();
}

TEST_F(QmlTest, TheAccessChecklistOpensItsPathsAndCopiesThemByKeyboard) {
    presenter().setLanguage("en");
    using Role = StoragePermissionWizardStepRole;
    const std::vector<StoragePermissionWizardStep> steps{
        {.role = Role::reviewBlockedItems,
         .issueKind = StoragePermissionIssueKind::readOrEnumerateAccess,
         .count = 2,
         .samplePaths = {home.url("<b>x<img src=y>"), FileURL("/srv/b")}},
        {.role = Role::grantSystemAccess},
        {.role = Role::rescan}};
    for (const bool dark : {true, false}) {
        theme.setDark(dark);
        ASSERT_TRUE(show(
            "import QtQuick\nimport QtQuick.Window\nimport Korvane.Views\n"
            "Window { id: w; width: 520; height: 900; required property var steps\n"
            "property var copied: []; property int opened: 0\n"
            "AccessGuidanceChecklist { width: 500; steps: w.steps; onCopyPaths: paths => w.copied = paths; "
            "onOpenPrivacySettings: w.opened += 1 } }",
            {{QStringLiteral("steps"), accessGuidanceRows(steps, AppLanguage::english, home.url())}}));
    }
    QQuickWindow* window = windows.back().get();
    QStringList names;
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(window, Qt::Key_Tab);
        names.append(window->activeFocusItem() ? window->activeFocusItem()->property("text").toString() +
                                                     window->activeFocusItem()->property("title").toString()
                                               : "");
        // The first stop opens the paths, whose copy link then follows; the settings link comes after it.
        QTest::keyClick(window, Qt::Key_Space);
    }
    EXPECT_EQ(names, QStringList({"", "Copy paths"}));
    EXPECT_EQ(window->property("copied").toStringList(), QStringList({"~/<b>x<img src=y>", "/srv/b"}));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(window->property("opened").toInt(), 1);
    // A path is shown as it is, never read as markup.
    EXPECT_TRUE(anyItem(window->contentItem(), [](const QQuickItem* item) {
        return item->isVisible() && item->property("text").toString() == "~/<b>x<img src=y>" &&
               item->property("textFormat").toInt() == Qt::PlainText;
    }));
    expectNoWarnings();
}

TEST_F(QmlTest, TheSettingsAccessCardCopiesThroughTheDashboardAndClosesAChangedStep) {
    presenter().setLanguage("en");
    ScanReport report = model().report();
    report.skippedItems = {{.url = home.url(".cache/locked"), .reason = "Permission denied"},
                           {.url = FileURL("/srv/shared"), .reason = "Permission denied"}};
    report.hasCompletedScan = true;
    model().list().setReport(report, CandidateList::Filters::clear);
    QQuickWindow* window =
        show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Views\n"
             "Window { id: w; width: 620; height: 900; required property DashboardPresenter presenter\n"
             "SettingsPresenter { id: settings; dashboard: w.presenter }\n"
             "AccessGuidanceCard { width: 600; settings: settings } }",
             {{QStringLiteral("presenter"), QVariant::fromValue(&presenter())}});
    ASSERT_TRUE(window);
    const auto shown = [&](const QString& text) {
        return anyItem(window->contentItem(), [&](const QQuickItem* item) {
            return item->isVisible() && item->property("text").toString() == text;
        });
    };
    EXPECT_FALSE(shown("Open Privacy Settings")) << "with steps, the link is only on the step that asks";
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(shown("~/.cache/locked"));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_THAT(fake.copied, ElementsAre("~/.cache/locked\n/srv/shared"));
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_THAT(fake.opened, ElementsAre(home.url()));

    // The same step after a new scan stays open; one that the scan changed starts closed.
    model().list().setReport(report, CandidateList::Filters::clear);
    render(window);
    EXPECT_TRUE(shown("~/.cache/locked"));
    report.skippedItems.push_back({.url = home.url("Mail"), .reason = "Permission denied"});
    model().list().setReport(report, CandidateList::Filters::clear);
    render(window);
    EXPECT_FALSE(shown("~/.cache/locked"));
    EXPECT_TRUE(shown("Sample paths (3)"));
    expectNoWarnings();
}

TEST_F(QmlTest, TheHomesHeadlineShowsMarkupAsItIsAndWrapsBetweenWords) {
    QQuickWindow* window = show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Views\n"
                                "Window { width: 300; height: 400\n"
                                "HomeHeadlineText { givenWidth: 280; title: 'Kept <b>x<img src=y>'; "
                                "subtitle: 'in &lt;Folder&gt; for now, which is a long sentence.' } }");
    ASSERT_TRUE(window);
    QStringList words;
    double lowest = 0;
    for (const QQuickItem* word : window->contentItem()->childItems().constFirst()->childItems()) {
        if (!word->isVisible() || !word->property("textFormat").isValid())
            continue;
        EXPECT_EQ(word->property("textFormat").toInt(), Qt::PlainText);
        words.append(word->property("text").toString());
        lowest = std::max(lowest, word->y());
    }
    EXPECT_EQ(words, QStringList({"Kept", "<b>x<img", "src=y>", "in", "&lt;Folder&gt;", "for", "now,",
                                  "which", "is", "a", "long", "sentence."}));
    EXPECT_GT(lowest, 0) << "the sentence wraps";
    expectNoWarnings();
}

TEST_F(QmlTest, EveryViewFollowsTheSchemeTheTextScaleAndTheLanguage) {
    QQuickWindow* window =
        show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Design\nimport Korvane.Views\n"
             "Window { property color ground: Theme.palette.background\n"
             "property int size: label.font.pixelSize\n"
             "KText { id: label; size: 13; text: Copy.current.text('가', 'A') } }");
    ASSERT_TRUE(window);
    const auto* label = window->contentItem()->childItems().constFirst();
    theme.setDark(false);
    theme.setTextScale(KorvaneTextScale::standard);
    copy.setLanguage(AppLanguage::english);
    EXPECT_EQ(window->property("ground").value<QColor>(), Palette::light().background);
    EXPECT_EQ(window->property("size").toInt(), 13);
    EXPECT_EQ(label->property("text").toString(), "A");

    theme.setDark(true);
    theme.setTextScale(KorvaneTextScale::extraLarge);
    copy.setLanguage(AppLanguage::korean);
    EXPECT_EQ(window->property("ground").value<QColor>(), Palette::dark().background);
    EXPECT_EQ(window->property("size").toInt(), 18);
    EXPECT_EQ(label->property("text").toString(), "가");
    expectNoWarnings();
}

TEST_F(QmlTest, TheDashboardLoadsOnEveryRouteInBothSchemesWithoutAWarning) {
    oldFiles({".cache/a", ".cache/<b>x<img src=y>"});
    auto& dashboard = presenter();
    QQuickWindow* window = nullptr;
    const auto check = [&](const char* expectedPage) {
        EXPECT_EQ(dashboard.contentPage(), expectedPage);
        for (const bool dark : {false, true}) {
            dashboard.setAppearanceMode(dark ? "dark" : "light");
            render(window);
        }
        expectNoWarnings();
        warnings.clear();
    };
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
    window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue(&dashboard)}}));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    windows.emplace_back(window);
    window->show();
    check("onboarding");

    dashboard.completeOnboarding();
    check("cleanup");
    settle();
    check("cleanup");

    // The evidence page, with its details opened.
    dashboard.select("reviewEvidence");
    check("reviewEvidence");
    std::function<void(QQuickItem*)> open = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (QByteArray(child->metaObject()->className()).startsWith("CategoriesAccessExportCard_QMLTYPE"))
                child->setProperty("expanded", true);
            open(child);
        }
    };
    open(window->contentItem());
    check("reviewEvidence");
    dashboard.select("cleanup");

    model().selection().selectAllCandidates();
    dashboard.beginMoveSelectedToTrash();
    check("cleanup");
    dashboard.cancelMoveSelectedToTrash();
    dashboard.revealInFinder(home.url("Gone/<b>x<img src=y>"));
    check("cleanup");
    dashboard.dismissAlert();

    // Cancel is the default: Return on the opened dialog moves nothing, and so does Escape.
    model().selection().selectAllCandidates();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        dashboard.beginMoveSelectedToTrash();
        render(window);
        QTest::keyClick(window, key);
        // The keyboard is back where it was.
        EXPECT_EQ(window->activeFocusItem(), focused);
        EXPECT_FALSE(dashboard.isShowingCleanConfirmation());
        EXPECT_FALSE(dashboard.pendingCleanSelection());
        EXPECT_EQ(model().phase(), CleanerViewModel::Phase::ready);
    }
    // Only a deliberate move to the other button confirms.
    dashboard.beginMoveSelectedToTrash();
    render(window);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(dashboard.isShowingCleanConfirmation());
    settle();
    EXPECT_EQ(trashed().size(), 2U);
    check("success");
    dashboard.dismissCleanupSuccess();
    check("noCandidates");

    // What was moved, ready to go back, and the history with its chain.
    dashboard.select("restoreHistory");
    check("restoreHistory");
    dashboard.select("cleanup");

    dashboard.setLanguage("ko");
    check("noCandidates");

    // The home, with the cleanup's record and the scan that found nothing; its scan shows its progress there.
    dashboard.select("dashboard");
    check("home");
    dashboard.startCleanupScan();
    EXPECT_EQ(dashboard.contentPage(), "progress");
    settle();
    check("home");

    // The settings, with everything open: the disclosure, an ignored item, a folder and the sheet.
    dashboard.setLanguage("en");
    oldFiles({".cache/c", "Projects/cache/<b>y"});
    scan();
    model().ignoreCandidates(model().report().candidates.front());
    fake.chosenFolders = {home.url("Projects/cache")};
    dashboard.addCustomScanFolders();
    settle();
    dashboard.select("settings");
    check("settings");
    QQuickItem* disclosure = nullptr;
    QQuickItem* edit = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            const QString name = child->property("detailsTitle").toString();
            if (name == "Open details")
                disclosure = child;
            if (QByteArray(child->metaObject()->className()).startsWith("CleanupBehaviorCard"))
                edit = child;
            find(child);
        }
    };
    find(window->contentItem());
    ASSERT_TRUE(disclosure);
    ASSERT_TRUE(edit);
    disclosure->setProperty("expanded", true);
    QMetaObject::invokeMethod(edit->property("settings").value<QObject*>(), "showProtectedPaths");
    render(window);
    // The protected paths, on the page and in their sheet, speak of what this host protects.
    QStringList shown;
    std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible())
                shown.append(child->property("text").toString());
            read(child);
        }
    };
    read(window->contentItem());
    const QString texts = shown.join('\n');
    EXPECT_TRUE(texts.contains("Sensitive locations such as keys, passwords, mail, and backups"))
        << texts.toStdString();
    for (const char* foreign : {"iCloud", "Keychain", "Mac cleanup", "app bundles"})
        EXPECT_FALSE(texts.contains(foreign)) << foreign;
    for (const char* language : {"en", "ko"}) {
        dashboard.setLanguage(language);
        check("settings");
    }
    for (const char* section : {"system", "cpuAnalysis", "memoryAnalysis"}) {
        dashboard.select(section);
        check(section);
    }
    // The insight sections: before their scan, during it, and after it with the map and each list.
    dashboard.select("heatmap");
    check("insightPreScan");
    dashboard.startInsightsScan();
    check("insightProgress");
    settle();
    check("heatmap");
    for (const char* section : {"largeFiles", "downloads", "duplicates", "security"}) {
        dashboard.select(section);
        check("insightFiles");
    }
}

TEST_F(QmlTest, TheDividerOfTheReviewDragsWithinItsLimits) {
    oldFiles({".cache/a", ".cache/b"});
    reviewing();
    scan();
    QQuickWindow* window = showDashboard(presenter());
    ASSERT_TRUE(window);
    window->resize(1240, 820);
    render(window);
    QQuickItem* details = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (QByteArray(child->metaObject()->className()).startsWith("CleanupDetailPanel_QMLTYPE"))
                details = child;
            find(child);
        }
    };
    find(window->contentItem());
    ASSERT_TRUE(details);
    const auto drag = [&](int by) {
        const QPoint handle = details->mapToScene(QPointF(-8, details->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, handle);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, handle + QPoint(by * step / 10, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, handle + QPoint(by, 0));
        render(window);
        return details->width();
    };
    EXPECT_GT(details->width(), 220);
    EXPECT_EQ(drag(-300), 360);
    EXPECT_EQ(drag(300), 220);
    expectNoWarnings();
}

// The updater as the dialog sees it: the installed executable replaced or not, and the relaunches asked for.
struct FakeUpdates final : KorvaneUpdateAction {
    bool isAvailable() const override { return true; }
    std::optional<std::string> fallbackURL() const override { return std::nullopt; }
    void checkForUpdates() override { box->showPrompt(replaced ? "relaunch" : "current"); }
    void relaunch() override { ++relaunches; }

    KorvaneUpdateActionBox* box = nullptr;
    bool replaced = false;
    int relaunches = 0;
};

TEST_F(QmlTest, TheUpdateDialogOffersTheRelaunchAndComesBackAfterOK) {
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    const auto updates = std::make_shared<FakeUpdates>();
    const auto box = std::make_shared<KorvaneUpdateActionBox>(updates);
    updates->box = box.get();
    onboarded();
    dependencies = MacCleanerDashboardDependencies::live(
        defaults, [this] { return std::make_shared<const FileManager>(home.layout()); },
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); }, auditStore);
    dependencies.updateAction = box;
    presenter_.emplace(dependencies, theme, copy, directBuild, fake.desktop());
    QQuickWindow* window = showDashboard(*presenter_);
    ASSERT_TRUE(window);

    // What the dialog shows: its title, its message and its buttons, none while it is closed.
    const auto shown = [&](const QString& text, bool whole = false) -> QQuickItem* {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            const QString itemText = item->property("text").toString();
            if (!found && item->isVisible() && (whole ? itemText == text : itemText.contains(text)))
                found = item;
        });
        return found;
    };
    const auto press = [&](const QString& title) {
        QQuickItem* button = shown(title, true);
        ASSERT_TRUE(button) << title.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        render(window);
    };
    const auto check = [&] {
        box->checkForUpdates();
        render(window);
    };

    check();
    EXPECT_TRUE(shown("Korvane Is Up to Date"));
    EXPECT_TRUE(shown("Korvane 9.8.7, which is running, is the installed version."));
    EXPECT_FALSE(shown("Relaunch", true));
    press("OK");
    EXPECT_EQ(box->prompt(), "");
    EXPECT_FALSE(shown("Korvane Is Up to Date"));

    // A second check after OK asks again, and is answered again.
    check();
    EXPECT_TRUE(shown("Korvane Is Up to Date"));
    press("OK");

    updates->replaced = true;
    check();
    EXPECT_TRUE(shown("A New Version Is Installed"));
    press("Later");
    EXPECT_EQ(updates->relaunches, 0);
    check();
    press("Relaunch");
    EXPECT_EQ(updates->relaunches, 1);

    // While the relaunch waits for a cleanup, the dialog says so and offers nothing to press twice.
    box->showPrompt("relaunch", true);
    render(window);
    EXPECT_TRUE(shown("Korvane relaunches once the running cleanup and its audit entry are finished."));
    EXPECT_FALSE(shown("Relaunch", true));
    expectNoWarnings();
    QCoreApplication::setApplicationVersion(QString());
}

// Until the first run is through, the rail is locked: a screen reader neither hears nor presses its buttons.
TEST_F(QmlTest, TheFirstRunHidesTheRailFromAScreenReader) {
    auto& dashboard = presenter();
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    const auto heard = [&](const QString& name) {
        bool found = false;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (!node || found)
                return;
            if (node->text(QAccessible::Name) == name)
                found = true;
            for (int index = 0; index < node->childCount(); ++index)
                walk(node->child(index));
        };
        walk(QAccessible::queryAccessibleInterface(window));
        return found;
    };
    ASSERT_EQ(dashboard.contentPage(), "onboarding");
    for (const char* name : {"Live Dashboard", "More", "Settings", "Safety mode · scan first"})
        EXPECT_FALSE(heard(name)) << name;
    dashboard.completeOnboarding();
    render(window);
    for (const char* name : {"Live Dashboard", "More", "Settings", "Safety mode · scan first"})
        EXPECT_TRUE(heard(name)) << name;
    settle();
}

// A dialog or a menu that closes gives the keyboard back to the control that opened it, or, once that is
// disabled, to its nearest neighbour.
TEST_F(QmlTest, AClosedDialogOrMenuGivesTheFocusBackToItsOpenerOrItsNearestNeighbour) {
    struct Case {
        const char* popup;
        bool openerDisabled;
        QString expected;
    };
    for (const auto& [popup, openerDisabled, expected] :
         {Case{"dialog", false, "Third"}, Case{"dialog", true, "Second"}, Case{"menu", true, "Second"}}) {
        SCOPED_TRACE(std::string(popup) + (openerDisabled ? ", opener disabled" : ""));
        QQuickWindow* window =
            show("import QtQuick\nimport QtQuick.Window\nimport Korvane.Design\nimport Korvane.Views\n"
                 "Window { width: 400; height: 400\n"
                 "property Item third: third; property var dialog: dialog; property var menu: menu\n"
                 "Column { KButton { text: 'First' } KButton { text: 'Second' } KButton { id: third; text: "
                 "'Third'\n"
                 "ChoiceMenu { id: menu; choices: [{ id: 'a', title: 'A', symbol: 'clock' }] } } }\n"
                 "KDialog { id: dialog; title: 'Title'; confirmTitle: 'Go'; cancelTitle: 'Cancel' } }");
        ASSERT_TRUE(window);
        auto* opener = window->property("third").value<QQuickItem*>();
        auto* shown = window->property(popup).value<QObject*>();
        ASSERT_TRUE(opener && shown);
        const auto focused = [&] {
            const QQuickItem* item = window->activeFocusItem();
            return item ? item->property("text").toString() + item->property("title").toString() : QString();
        };
        opener->forceActiveFocus(Qt::TabFocusReason);
        QMetaObject::invokeMethod(shown, "open");
        EXPECT_TRUE(eventually([&] { return shown->property("opened").toBool(); }));
        opener->setEnabled(!openerDisabled);
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(eventually([&] { return focused() == expected; })) << focused().toStdString();
    }
    expectNoWarnings();
}

// The More menu shows no selection: the page chosen from it is announced, and the keyboard is back on "More".
TEST_F(QmlTest, ASectionChosenFromMoreIsAnnouncedAndTheKeyboardReturnsToMore) {
    onboarded();
    auto& dashboard = presenter();
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    const auto named = [&](const QString& name) {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
            if (!found && item->isVisible() && accessible && accessible->text(QAccessible::Name) == name &&
                accessible->actionInterface())
                found = item;
        });
        return found;
    };
    const auto press = [&](QQuickItem* item) {
        QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        render(window);
    };
    QQuickItem* more = named("More");
    ASSERT_TRUE(more);
    press(more);
    QQuickItem* downloads = named("Downloads");
    ASSERT_TRUE(downloads);
    press(downloads);
    EXPECT_EQ(dashboard.section(), "downloads");
    EXPECT_EQ(window->activeFocusItem(), more);
    EXPECT_THAT(fake.announced, ElementsAre("Downloads"));
    expectNoWarnings();
}

// The four file sections share one panel: the details opened and scrolled to in one are closed in the next.
TEST_F(QmlTest, EachInsightSectionArrivesWithItsDetailsClosed) {
    onboarded();
    auto& dashboard = presenter();
    dashboard.select("largeFiles");
    dashboard.startInsightsScan();
    settle();
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    window->resize(1024, 700);
    const auto details = [&] {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->property("title").toString() == "Scan Details and Safety Notes")
                found = item;
        });
        return found;
    };
    const auto scroller = [&](QQuickItem* item) {
        while (item && !item->inherits("QQuickFlickable"))
            item = item->parentItem();
        return item;
    };
    for (const char* next : {"downloads", "duplicates", "security"}) {
        SCOPED_TRACE(next);
        QQuickItem* card = details();
        ASSERT_TRUE(card);
        card->setProperty("expanded", true);
        render(window);
        QQuickItem* flickable = scroller(card);
        ASSERT_TRUE(flickable);
        flickable->setProperty("contentY", 80);
        dashboard.select(next);
        render(window);
        ASSERT_EQ(details(), card) << "the panel is the same one";
        EXPECT_FALSE(card->property("expanded").toBool());
        EXPECT_EQ(flickable->property("contentY").toDouble(), 0);
    }
    expectNoWarnings();
}

// The candidate list's badge opens the settings at the ignore list, inside its closed card and below the
// fold.
TEST_F(QmlTest, TheIgnoreListBadgeOpensTheSettingsAtTheList) {
    oldFiles({".cache/a", ".cache/b"});
    auto& dashboard = reviewing();
    scan();
    model().ignoreCandidates(model().report().candidates.front());
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    window->resize(1024, 700);
    render(window);
    QQuickItem* badge = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->isVisible() && item->property("text").toString() == "1 hidden item" &&
            item->inherits("QQuickAbstractButton"))
            badge = item;
    });
    ASSERT_TRUE(badge);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2)).toPoint());
    EXPECT_EQ(dashboard.contentPage(), "settings");
    EXPECT_TRUE(eventually([&] { return dashboard.settingsPlace().isEmpty(); })) << "the page went there";
    render(window);
    QQuickItem* list = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->isVisible() &&
            QByteArray(item->metaObject()->className()).startsWith("IgnoreListCard_QMLTYPE"))
            list = item;
    });
    ASSERT_TRUE(list) << "the card that holds the list was opened";
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), 40));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), window->height()) << "the list's heading is in view";
    expectNoWarnings();
}

// Ten thousand hidden items: the list makes only the rows that show, and showing one again keeps the place.
TEST_F(QmlTest, TheIgnoreListMakesOnlyTheRowsThatShow) {
    onboarded();
    std::vector<IgnoredCleanupItem> items;
    for (int index = 0; index < 10'000; ++index)
        items.push_back(IgnoredCleanupItem::of(
            CleanupCandidate::make({.url = home.url(".cache/app/item-" + std::to_string(index)),
                                    .category = CleanupCategory::userCaches,
                                    .sizeBytes = 4096 + index,
                                    .safety = CleanupSafety::safe}),
            CleanupIgnoreDuration::untilShownAgain, Date::now()));
    // Saved as the store saves it, in one piece.
    defaults->set(CleanupIgnoreStore::defaultStorageKey, Json(items).dump());
    auto& dashboard = presenter();
    ASSERT_EQ(model().ignoredItems().size(), 10'000U);
    dashboard.select("settings");
    QQuickWindow* window = showDashboard(dashboard);
    ASSERT_TRUE(window);
    const auto visit = [&](auto&& each) {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                each(child);
                walk(child);
            }
        };
        walk(window->contentItem());
    };
    visit([](QQuickItem* item) {
        if (item->property("detailsTitle").toString() == "Open details")
            item->setProperty("expanded", true);
    });
    render(window);
    QQuickItem* list = nullptr;
    int rows = 0;
    visit([&](QQuickItem* item) {
        if (item->inherits("QQuickListView") && item->property("count").toInt() == 10'000)
            list = item;
        rows += QByteArray(item->metaObject()->className()).startsWith("IgnoredItemRow_QMLTYPE");
    });
    ASSERT_TRUE(list);
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 40);

    list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
    render(window);
    const double place = list->property("contentY").toDouble();
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 20),
                              Q_ARG(qreal, place + 20));
    ASSERT_GT(row, 1000);
    EXPECT_TRUE(model().showIgnoredItemAgain(model().ignoredItems()[static_cast<std::size_t>(row)].id));
    render(window);
    EXPECT_EQ(list->property("count").toInt(), 9'999);
    expectNoWarnings();
}

struct LargeListTest : PageTest, QmlViews {
    static constexpr int candidateCount = 50'000;

    LargeListTest() {
        work.dependencies.scan = [this](auto, auto&, auto&) {
            ScanReport report{.hasCompletedScan = true};
            for (int index = 0; index < candidateCount; ++index)
                report.candidates.push_back(
                    CleanupCandidate::make({.url = home.url(".cache/app-" + std::to_string(index % 40) +
                                                            "/item-" + std::to_string(index)),
                                            .category = CleanupCategory::userCaches,
                                            .sizeBytes = 4096 + index,
                                            .safety = CleanupSafety::safe}));
            return ScanReport::make(std::move(report));
        };
    }

    // The delegates that exist, counted by their component.
    static int rowsMade(QQuickItem* root) {
        int count = 0;
        visit(root, [&](QQuickItem* item) {
            count += QByteArray(item->metaObject()->className()).startsWith("CandidateRow_QMLTYPE");
        });
        return count;
    }
};

TEST_F(LargeListTest, OnlyRowsNearTheViewportExistAndTickingKeepsThePlaceAndTheDetails) {
    endFirstRun();
    dashboard->select(MacDashboardSection::cleanup);
    dashboard->startCleanupScan();
    settle();
    ASSERT_EQ(model().report().candidates.size(), std::size_t(candidateCount));
    QQuickWindow* window = showDashboard(*dashboard);
    ASSERT_TRUE(window);

    QQuickItem* list = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->inherits("QQuickListView") && item->property("count").toInt() >= candidateCount)
            list = item;
    });
    ASSERT_TRUE(list) << dashboard->contentPage().toStdString();
    auto* rows = qobject_cast<CandidateListModel*>(list->property("model").value<QObject*>());
    ASSERT_TRUE(rows);
    EXPECT_GT(rowsMade(window->contentItem()), 0);
    EXPECT_LT(rowsMade(window->contentItem()), 60);

    // Far down the list, one row's details open, then the row below it is ticked.
    list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
    render(window);
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 40),
                              Q_ARG(qreal, list->property("contentY").toDouble() + 40));
    ASSERT_GT(row, 1000);
    while (rows->data(rows->index(row), CandidateListModel::KindRole) != "candidate")
        ++row;
    rows->toggleDetails(row);
    render(window);
    const double place = list->property("contentY").toDouble();
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);

    int next = row + 1;
    while (rows->data(rows->index(next), CandidateListModel::KindRole) != "candidate")
        ++next;
    rows->toggle(next);
    render(window);
    EXPECT_TRUE(rows->data(rows->index(next), CandidateListModel::SelectedRole).toBool());
    EXPECT_TRUE(rows->data(rows->index(row), CandidateListModel::ExpandedRole).toBool());
    EXPECT_EQ(list->property("contentY").toDouble(), place);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_LT(rowsMade(window->contentItem()), 60);

    // At the smaller size with the filters open too, the list takes the panel's view and still makes only
    // the rows near it.
    window->resize(1024, 700);
    QQuickItem* panel = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).startsWith("CandidateListPanel_QMLTYPE"))
            panel = item;
    });
    ASSERT_TRUE(panel);
    panel->setProperty("showsFilters", true);
    render(window);
    EXPECT_GT(rowsMade(window->contentItem()), 0);
    EXPECT_LT(rowsMade(window->contentItem()), 60);
    EXPECT_LT(list->height(), window->height());
    expectNoWarnings();
}

struct RestoreListTest : LargeListTest {
    static constexpr int itemCount = 10'000;

    RestoreListTest() {
        work.dependencies.cleanup = [this](std::span<const CleanupCandidate> candidates, auto&&...) {
            CleanResult result;
            for (const CleanupCandidate& candidate : candidates.first(itemCount)) {
                CleanedItem item{.candidate = candidate};
                item.destinationURL =
                    home.url(".local/share/Trash/files/" + candidate.url.lastPathComponent());
                item.restoreSourceIdentity = FileResourceIdentity{};
                result.cleanedItems.push_back(std::move(item));
            }
            return result;
        };
    }

    static int restoreRowsMade(QQuickItem* root) {
        int count = 0;
        visit(root, [&](QQuickItem* item) {
            count += QByteArray(item->metaObject()->className()).startsWith("RestoreItemRow_QMLTYPE");
        });
        return count;
    }
};

TEST_F(RestoreListTest, OnlyRowsNearTheViewportExistAndTickingKeepsThePlace) {
    endFirstRun();
    dashboard->select(MacDashboardSection::cleanup);
    dashboard->startCleanupScan();
    settle();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    dashboard->select(MacDashboardSection::restoreHistory);
    QQuickWindow* window = showDashboard(*dashboard);
    ASSERT_TRUE(window);
    ASSERT_EQ(dashboard->contentPage(), "restoreHistory");

    QQuickItem* list = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->inherits("QQuickListView") && item->property("count").toInt() == itemCount)
            list = item;
    });
    ASSERT_TRUE(list);
    auto* rows = qobject_cast<RestoreItemListModel*>(list->property("model").value<QObject*>());
    ASSERT_TRUE(rows);
    EXPECT_GT(restoreRowsMade(window->contentItem()), 0);
    EXPECT_LT(restoreRowsMade(window->contentItem()), 30);
    // The page gives the focus to its first control as it comes, and brings it into view: the scroll is the
    // user's next move.
    EXPECT_TRUE(eventually(
        [&] { return window->activeFocusItem() && window->activeFocusItem() != window->contentItem(); }));
    QTest::qWait(200);

    list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
    render(window);
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 40),
                              Q_ARG(qreal, list->property("contentY").toDouble() + 40));
    ASSERT_GT(row, 1000);
    const double place = list->property("contentY").toDouble();
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy changes(rows, &QAbstractItemModel::dataChanged);
    PagePresenters::of(*dashboard).restoreHistory->toggle(row);
    render(window);
    EXPECT_TRUE(rows->data(rows->index(row), RestoreItemListModel::selectedRole).toBool());
    EXPECT_EQ(list->property("contentY").toDouble(), place);
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), row);
    EXPECT_LT(restoreRowsMade(window->contentItem()), 30);
    expectNoWarnings();
}

} // namespace
} // namespace korvane::testing

namespace korvane::testing {
namespace {

struct DuplicateListTest : PageTest, QmlViews {
    static constexpr int groupCount = 250;

    DuplicateListTest() {
        for (int group = 0; group < groupCount; ++group)
            for (const char* folder : {"Documents", "Downloads", "Pictures"})
                home.file(std::string(folder) + "/copy-" + std::to_string(group) + ".bin", 64);
        home.makeOld();
        insightWork.insightScanProvider = [this](const FileManager& fileManager,
                                                 const InsightScanConfiguration&, const std::stop_token&) {
            MacStorageInsightReport report{.scannedAt = Date::now(), .hasCompletedScan = true};
            for (int group = 0; group < groupCount; ++group) {
                DuplicateFileGroup fields{.id = "group-" + std::to_string(group), .sizeBytes = 1'000 + group};
                for (const char* folder : {"Documents", "Downloads", "Pictures"})
                    fields.files.push_back(FileInsight::make(
                        {.url = home.url(std::string(folder) + "/copy-" + std::to_string(group) + ".bin"),
                         .sizeBytes = 1'000 + group,
                         .lastModified = Date::now() - 90 * 86'400.0,
                         .kind = FileInsightKind::duplicate,
                         .detail = "Duplicate set · 3 copies"}));
                report.duplicateGroups.push_back(
                    DuplicateFileGroup::make(std::move(fields), fileManager.layout()));
            }
            report.heatmapItems.push_back(
                StorageMapItem::make({.url = home.url("Documents"), .sizeBytes = 1}));
            return MacStorageInsightReport::make(std::move(report));
        };
    }
};

TEST_F(DuplicateListTest, TwoHundredFiftyGroupsScrollAndTickWithoutAReset) {
    endFirstRun();
    dashboard->select("duplicates");
    dashboard->startInsightsScan();
    settle();
    ASSERT_EQ(insights().duplicateReviewGroups().size(), std::size_t(groupCount));
    QQuickWindow* window = showDashboard(*dashboard);
    ASSERT_TRUE(window);
    ASSERT_EQ(dashboard->contentPage(), "insightFiles");

    QQuickItem* list = nullptr;
    LargeListTest::visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->inherits("QQuickListView") && item->property("count").toInt() == groupCount)
            list = item;
    });
    ASSERT_TRUE(list);
    auto* groups = qobject_cast<DuplicateGroupListModel*>(list->property("model").value<QObject*>());
    ASSERT_TRUE(groups);

    list->setProperty("contentY", list->property("contentHeight").toDouble() / 2);
    render(window);
    const double place = list->property("contentY").toDouble();
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 40),
                              Q_ARG(qreal, place + 40));
    ASSERT_GT(row, 20);
    QSignalSpy resets(groups, &QAbstractItemModel::modelReset);
    QSignalSpy changes(groups, &QAbstractItemModel::dataChanged);
    groups->toggleFile(row, 1);
    groups->toggleGroup(row + 1);
    render(window);
    EXPECT_EQ(insights().selectedCount(), 3);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(list->property("contentY").toDouble(), place);
    expectNoWarnings();
}

// A new scan hides the groups under a head and a gate that stand where the panel's height and their own
// texts decide: in the panel, or at the head of the list. The head's parts are not hidden and shown again
// while its height is still being told, which would ask that height again inside itself.
TEST_F(DuplicateListTest, ANewScanUnderTheHeadAndTheGateAsksNoHeightInsideItself) {
    endFirstRun();
    dashboard->select("duplicates");
    dashboard->startInsightsScan();
    settle();
    QQuickWindow* window = showDashboard(*dashboard);
    ASSERT_TRUE(window);
    for (const char* language : {"de", "en"}) {
        dashboard->setLanguage(language);
        for (const KorvaneTextScale scale : {KorvaneTextScale::extraLarge, KorvaneTextScale::standard}) {
            theme.setTextScale(scale);
            for (const QSize size : {QSize(1538, 1040), QSize(1024, 700), QSize(1920, 1080)}) {
                window->resize(size);
                render(window);
                QQuickItem* list = nullptr;
                LargeListTest::visit(window->contentItem(), [&](QQuickItem* item) {
                    if (item->inherits("QQuickListView") && item->property("count").toInt() == groupCount)
                        list = item;
                });
                ASSERT_TRUE(list);
                list->setProperty("contentY", list->property("contentHeight").toDouble() / 3);
                render(window);
                dashboard->startInsightsScan();
                settle();
                render(window);
            }
        }
    }
    theme.setTextScale(KorvaneTextScale::standard);
    expectNoWarnings();
}

} // namespace
} // namespace korvane::testing
