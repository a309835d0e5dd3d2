#include "Host/Text.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatusModel.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/LayoutCheck.h"
#include "KorvaneUI/Views/PageFixture.h"
#include "KorvaneUI/Views/StallWatch.h"
#include "KorvaneUI/Views/Tray/KorvaneMenuBarStatusPresenter.h"

#include <QGlyphRun>
#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <map>

#include <fcntl.h>
#include <unistd.h>

// Every page in the states a user reaches, in each size, text scale, scheme and language of the matrix,
// looked at with `LayoutCheck` from its top and with every scrolling part at its end.
// KORVANE_LAYOUT_MATRIX=all walks the whole matrix; without it, a part that stands for it.
namespace korvane::testing {
namespace {

/// Answers no and posts nothing: the popover only shows its reminders.
class SilentScheduler final : public KorvaneMenuBarReminderScheduling {
public:
    void hasAuthorization(Answer answer) override {
        QTimer::singleShot(0, [answer] { answer(false); });
    }
    void requestAuthorization(Answer answer) override {
        QTimer::singleShot(0, [answer] { answer(false); });
    }
    void deliver(const QString&, const QString&, const QString&, Delivered delivered) override {
        QTimer::singleShot(0, [delivered] { delivered(std::nullopt); });
    }
};

struct Variant {
    QSize size;
    const char* scale;
    bool dark;
    const char* language;

    QString name() const {
        return QStringLiteral("%1x%2 %3 %4 %5")
            .arg(size.width())
            .arg(size.height())
            .arg(scale, dark ? "dark" : "light", language);
    }
};

constexpr const char* languages[] = {"en", "ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de"};

/// Both sizes, both larger text scales, both schemes and all eight languages.
std::vector<Variant> wholeMatrix() {
    std::vector<Variant> all;
    for (const QSize size : {QSize(1024, 700), QSize(1240, 820)})
        for (const char* scale : {"large", "extraLarge"})
            for (const bool dark : {false, true})
                for (const char* language : languages)
                    all.push_back({size, scale, dark, language});
    return all;
}

std::vector<Variant> matrix() {
#ifdef __SANITIZE_ADDRESS__
    // Checked builds run many times slower: two variants that stand for the rest.
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") != QStringLiteral("all"))
        return {{{1240, 820}, "large", false, "en"}, {{1024, 700}, "extraLarge", true, "fr"}};
#endif
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") != QStringLiteral("all"))
        return {{{1240, 820}, "large", false, "en"},      {{1024, 700}, "extraLarge", false, "en"},
                {{1024, 700}, "extraLarge", true, "de"},  {{1240, 820}, "large", true, "de"},
                {{1024, 700}, "extraLarge", false, "ko"}, {{1024, 700}, "extraLarge", false, "fr"},
                {{1024, 700}, "extraLarge", true, "es"},  {{1240, 820}, "large", true, "fr"}};
    return wholeMatrix();
}

QStringList messages;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt says so each time a font without a script's forms, as the interface font is for Devanagari, leaves
    // that script to the next font: what is drawn is checked glyph by glyph instead.
    if (type == QtWarningMsg && message.contains(QStringLiteral("OpenType support missing for")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages.append(message);
}

struct LayoutMatrixTest : DashboardTest {
    LayoutMatrixTest() {
        messages.clear();
        previous = qInstallMessageHandler(collect);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        // KORVANE_LAYOUT_BUSY=1: what a busy machine leaves the window, the rows past the view and the pages
        // made a little at a time.
        if (qEnvironmentVariableIsSet("KORVANE_LAYOUT_BUSY"))
            engine.setIncubationController(&slowly);
    }
    SlowIncubation slowly;
    ~LayoutMatrixTest() override {
        closeWindow();
        engine.setIncubationController(nullptr);
        qInstallMessageHandler(previous);
    }

    void closeWindow() { testing::closeWindow(window); }

    void open(const Variant& variant) {
        closeWindow();
        variant_ = variant;
        auto& dashboard = presenter();
        dashboard.setLanguage(variant.language);
        dashboard.setAppearanceMode(variant.dark ? "dark" : "light");
        dashboard.setTextScale(variant.scale);
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
        ASSERT_NO_FATAL_FAILURE(showWindow(
            component, {{QStringLiteral("presenter"), QVariant::fromValue(&dashboard)}}, variant.size));
        toolbarHeight = -1;
    }

    /// A tray model that shows the machine as given, a disk of 512 GB with 9 GB free, and never polls.
    std::unique_ptr<KorvaneMenuBarStatusModel> trayShowing(const SystemResourceSnapshot& system) {
        const auto snapshot = KorvaneMenuBarStatusSnapshot::make(Date::now(), 512LL << 30, 9LL << 30, system);
        KorvaneMenuBarStatusModel::Configuration configuration;
        configuration.startPolling = false;
        configuration.checkAuthorizationAtLaunch = false;
        return std::make_unique<KorvaneMenuBarStatusModel>(
            snapshot, [snapshot] { return snapshot; }, std::make_unique<SilentScheduler>(), *defaults,
            [this] { return copy.language(); }, configuration);
    }

    /// A machine with its memory pressed and its heat unknown: the popover has a reminder of it.
    static SystemResourceSnapshot pressedMachine() {
        SystemResourceSnapshot system;
        system.physicalMemoryBytes = 16ULL << 30;
        system.usedMemoryBytes = 15ULL << 30;
        system.memoryPressure = "High";
        system.thermalState = "Unknown";
        system.normalizedCPULoad = 0.42;
        return system;
    }

    /// The tray's popover, a window of its own, on `status`.
    void showPopover(KorvaneMenuBarStatusPresenter& status) {
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/KorvaneMenuBarStatusView.qml")));
        showWindow(component, {{QStringLiteral("presenter"), QVariant::fromValue(&status)}});
    }

    /// Makes the component's window, with the given properties, and waits until it shows.
    void showWindow(QQmlComponent& component, const QVariantMap& properties = {}, QSize size = {}) {
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        if (size.isValid())
            window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The window as it settles: every page read and every row made, however busy the machine. A frame can
    // start making rows of its own, beside the view, which the engine makes a little at a time: the window
    // has settled once two frames pass that leave nothing to make.
    void render() {
        watch.beat();
        for (int pass = 0; pass < 50; ++pass) {
            EXPECT_TRUE(eventually([&] {
                watch.beat();
                return !isLoading(window->contentItem()) && !isIncubating(engine);
            }));
            // Two frames: what the first arranges, the second draws.
            for (int frame = 0; frame < 2; ++frame) {
                bool drawn = false;
                const auto connection =
                    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
                window->update();
                EXPECT_TRUE(eventually([&] {
                    watch.beat();
                    return drawn;
                }));
                QObject::disconnect(connection);
            }
            const QQmlIncubationController* controller = engine.incubationController();
            if (!isLoading(window->contentItem()) &&
                (!controller || controller->incubatingObjectCount() == 0))
                return;
        }
        ADD_FAILURE() << "the window still makes items after 50 passes of two frames";
    }

    static void visit(QQuickItem* root, const std::function<void(QQuickItem*)>& each) {
        for (QQuickItem* child : root->childItems()) {
            each(child);
            visit(child, each);
        }
    }

    /// The review's panel of candidates, with its filters and list, or none while it is not made.
    QQuickItem* candidatePanel() const {
        QQuickItem* panel = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!panel && isOfType(item, "CandidateListPanel_QMLTYPE"))
                panel = item;
        });
        return panel;
    }

    /// Looks at the window as it stands, then with every scrolling part at its end.
    void look(const QString& where) {
        const QString place = variant_.name() + u' ' + where + QStringLiteral(": ");
        watch.enter(place.toStdString());
        render();
        record(place, LayoutCheck(window.get()).faults());
        // A flow or a column that reckons its height from its parts stands as tall as the parts it has laid
        // out.
        QStringList flows;
        visit(window->contentItem(), [&](QQuickItem* item) {
            const bool flow = isOfType(item, "WrappingFlow_QMLTYPE");
            if (!item->isVisible() || !(flow || isOfType(item, "ReckonedColumn_QMLTYPE")))
                return;
            qreal foot = 0;
            for (QQuickItem* part : item->childItems())
                if (part->isVisible() && part->width() > 0 && part->height() > 0)
                    foot = std::max(foot, part->y() + part->height());
            if (!flow)
                foot += item->property("bottomPadding").toReal();
            if (std::abs(foot - item->height()) > 0.5)
                flows.append(QStringLiteral("a %1 %2 high holds parts %3 high")
                                 .arg(flow ? "flow" : "column")
                                 .arg(item->height())
                                 .arg(foot));
        });
        record(place, flows);
        // So do the columns of equal cells, each row as tall as its tallest cell.
        QStringList grids;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!item->isVisible() || !isOfType(item, "EqualColumns_QMLTYPE") || item->childItems().isEmpty())
                return;
            qreal foot = 0;
            for (QQuickItem* cell : item->childItems().constFirst()->childItems())
                if (cell->isVisible() && cell->width() > 0 && cell->height() > 0)
                    foot = std::max(foot, cell->y() + cell->height());
            if (std::abs(foot - item->height()) > 0.5)
                grids.append(
                    QStringLiteral("columns %1 high hold cells %2 high").arg(item->height()).arg(foot));
        });
        record(place, grids);
        shoot(where);
        std::vector<QQuickItem*> scrolling;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickFlickable") && item->isVisible() &&
                item->property("contentHeight").toReal() > item->height() + 1)
                scrolling.push_back(item);
        });
        if (!scrolling.empty()) {
            // A list's content starts above 0 by its header.
            for (QQuickItem* item : scrolling)
                item->setProperty("contentY", item->property("originY").toReal() +
                                                  item->property("contentHeight").toReal() - item->height());
            render();
            record(place + QStringLiteral("scrolled to the end: "),
                   LayoutCheck(window.get(), false).faults());
            shoot(where + QStringLiteral(" end"));
            for (QQuickItem* item : scrolling)
                item->setProperty("contentY", item->property("originY"));
        }
        // The toolbar has one height on every page.
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (QByteArray(item->metaObject()->className()).startsWith("DashboardToolbar_QMLTYPE") &&
                item->isVisible()) {
                if (toolbarHeight >= 0 && std::abs(item->height() - toolbarHeight) > 0.5)
                    faults.append(place + QStringLiteral("the toolbar is %1 high, %2 on the page before")
                                              .arg(item->height())
                                              .arg(toolbarHeight));
                toolbarHeight = item->height();
            }
        });
        // A review card's pill stands at the right of its title's first line, or at the left under its
        // subtitle: in one of two places on every card, never elsewhere.
        visit(window->contentItem(), [&](QQuickItem* card) {
            const QByteArray type = card->metaObject()->className();
            if (!card->isVisible() ||
                !(type.startsWith("EvidenceCard_QMLTYPE") ||
                  type.startsWith("RecurringSafetyReviewCard_QMLTYPE") || isEvidenceCard(card)))
                return;
            QQuickItem* title = nullptr;
            QQuickItem* subtitle = nullptr;
            QQuickItem* pill = nullptr;
            visit(card, [&](QQuickItem* item) {
                if (!item->isVisible())
                    return;
                const QByteArray kind = item->metaObject()->className();
                if (!title && kind.startsWith("FittingText_QMLTYPE") && item->property("size").toReal() == 19)
                    title = item;
                else if (title && !subtitle && item->inherits("QQuickText") &&
                         item->property("lineHeight").toReal() == 1.5)
                    subtitle = item;
                else if (title && !pill && isPill(item))
                    pill = item;
            });
            if (!title || !pill)
                return;
            const QRectF t = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
            const QRectF p = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height()));
            const qreal firstLine =
                title->property("contentHeight").toReal() / std::max(1, title->property("lineCount").toInt());
            const bool beside =
                std::abs(p.center().y() - (t.top() + firstLine / 2)) <= 4 && p.left() >= t.right();
            const qreal below = subtitle
                                    ? subtitle->mapRectToScene(QRectF(0, 0, 1, subtitle->height())).bottom()
                                    : t.bottom();
            const bool under = std::abs(p.left() - t.left()) <= 2 && p.top() >= below;
            if (!beside && !under)
                faults.append(place +
                              QStringLiteral("the pill \"%1\" of \"%2\" stands at %3,%4, neither beside "
                                             "the title nor under the subtitle")
                                  .arg(pill->property("text").toString(), title->property("text").toString())
                                  .arg(qRound(p.x()))
                                  .arg(qRound(p.y())));
        });
        // A tile of the evidence timeline keeps a tile's width, alone or not.
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (QByteArray(item->metaObject()->className())
                    .startsWith("StorageEvidenceTimelineTile_QMLTYPE") &&
                item->isVisible() && item->width() > 2 * 300 + 12)
                faults.append(place +
                              QStringLiteral("a timeline tile is %1 wide").arg(qRound(item->width())));
        });
        resultPage(place);
        for (const QString& message : std::as_const(messages))
            faults.append(place + message);
        messages.clear();
    }

    /// The result page's buttons are as wide as one another, each row of them centred on the page, and no row
    /// holds more than the one above it; its figure tiles side by side are as tall as one another.
    void resultPage(const QString& place) {
        visit(window->contentItem(), [&](QQuickItem* view) {
            if (!view->isVisible() || !isOfType(view, "CleanupSuccessView_QMLTYPE"))
                return;
            const qreal centre = view->mapToScene(QPointF(view->width() / 2, 0)).x();
            std::map<int, std::vector<QRectF>> rows;
            std::vector<QRectF> tiles;
            visit(view, [&](QQuickItem* item) {
                if (!item->isVisible())
                    return;
                const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (isOfType(item, "KButton_QMLTYPE"))
                    rows[qRound(rect.top())].push_back(rect);
                else if (isOfType(item, "SuccessMetricTile_QMLTYPE"))
                    tiles.push_back(rect);
            });
            std::size_t above = std::numeric_limits<std::size_t>::max();
            qreal width = -1;
            for (const auto& [top, row] : rows) {
                const auto [left, right] =
                    std::minmax_element(row.begin(), row.end(),
                                        [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
                const qreal middle = (left->left() + right->right()) / 2;
                if (std::abs(middle - centre) > 1.5)
                    faults.append(place +
                                  QStringLiteral("the result page's row of %1 buttons at %2 is centred at "
                                                 "%3, not on the page at %4")
                                      .arg(row.size())
                                      .arg(top)
                                      .arg(qRound(middle))
                                      .arg(qRound(centre)));
                if (row.size() > above)
                    faults.append(place +
                                  QStringLiteral("the result page has a row of %1 buttons under a row of %2")
                                      .arg(row.size())
                                      .arg(above));
                above = row.size();
                for (const QRectF& button : row) {
                    if (width >= 0 && std::abs(button.width() - width) > 1)
                        faults.append(place + QStringLiteral("the result page's buttons are %1 and %2 wide")
                                                  .arg(qRound(width))
                                                  .arg(qRound(button.width())));
                    width = button.width();
                }
            }
            for (const QRectF& tile : tiles)
                for (const QRectF& other : tiles)
                    if (std::abs(tile.top() - other.top()) < 1 && tile.height() > other.height() + 1)
                        faults.append(place +
                                      QStringLiteral("the result page's figure tiles are %1 and %2 high")
                                          .arg(qRound(tile.height()))
                                          .arg(qRound(other.height())));
        });
    }

    /// With KORVANE_LAYOUT_SHOTS set to a folder, what was looked at is kept there, to be looked at again.
    void shoot(const QString& where) {
        const QString folder = qEnvironmentVariable("KORVANE_LAYOUT_SHOTS");
        if (folder.isEmpty())
            return;
        QString name = variant_.name() + u' ' +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + u' ' + where;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        window->grabWindow().save(folder + u'/' + name + QStringLiteral(".png"));
    }

    static bool isOfType(const QQuickItem* item, const char* type) {
        for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass())
            if (QByteArray(meta->className()).startsWith(type))
                return true;
        return false;
    }
    static bool isEvidenceCard(const QQuickItem* item) { return isOfType(item, "EvidenceCard_QMLTYPE"); }
    static bool isPill(const QQuickItem* item) { return isOfType(item, "Pill_QMLTYPE"); }

    void record(const QString& place, const QStringList& found) {
        for (const QString& fault : found)
            faults.append(place + fault);
    }

    /// A page, then with every disclosure on it opened.
    void lookAt(const char* section) {
        presenter().select(section);
        look(section);
        bool opened = false;
        visit(window->contentItem(), [&](QQuickItem* item) {
            const QVariant expanded = item->property("expanded");
            if (item->isVisible() && expanded.isValid() && !expanded.toBool()) {
                item->setProperty("expanded", true);
                opened = true;
            }
        });
        if (opened)
            look(QString::fromUtf8(section) + QStringLiteral(" opened"));
    }

    /// Looks again with the page scrolled to the first item of a type, as a user scrolls to read it.
    void lookAtFirst(const char* type, const QString& where) {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!found && item->isVisible() && isOfType(item, type))
                found = item;
        });
        ASSERT_TRUE(found) << type;
        // The page: the outermost of the scrolling areas around it.
        QQuickItem* page = nullptr;
        for (QQuickItem* item = found->parentItem(); item; item = item->parentItem())
            if (item->inherits("QQuickFlickable"))
                page = item;
        ASSERT_TRUE(page);
        const qreal top =
            found->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        page->setProperty(
            "contentY", std::clamp(top - 20, 0.0, page->property("contentHeight").toReal() - page->height()));
        render();
        record(variant_.name() + u' ' + where + QStringLiteral(": "),
               LayoutCheck(window.get(), false).faults());
        shoot(where);
        page->setProperty("contentY", 0);
    }

    void expectNoFaults() {
        EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
        if (!faults.isEmpty())
            std::cerr << faults.size() << " faults\n";
    }

    /// A file whose blocks are on the disk, as the insight scan counts them.
    void bigFile(const char* relative, std::int64_t bytes) {
        const FileURL url = home.file(relative, 1);
        const int descriptor = ::open(url.path().c_str(), O_WRONLY);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::posix_fallocate(descriptor, 0, bytes), 0);
        ::close(descriptor);
    }

    /// Copies of one picture as sparse files past the scan's smallest duplicate, which take no room.
    void sparseCopies(std::initializer_list<const char*> copies, std::int64_t bytes) {
        for (const char* copy : copies)
            std::filesystem::resize_file(home.file(copy, 1).path(), bytes);
    }

    /// Onboards with the home's files made old, and runs the insight scan to its end.
    void onboardedAndInsightScanned() {
        home.makeOld();
        onboarded();
        presenter().select("heatmap");
        presenter().startInsightsScan();
        settle();
    }

    void userFiles() {
        constexpr std::int64_t mebibyte = 1 << 20;
        bigFile("Videos/Lisbon trip 2023/GX010042.MP4", 160 * mebibyte);
        bigFile("Downloads/debian-12.5.0-amd64-netinst.iso", 120 * mebibyte);
        bigFile("Documents/Archive/thesis-drafts-2019.tar", 110 * mebibyte);
        home.file("Downloads/invoice-2024-03.pdf", 20000);
        home.file("Downloads/install-dev-tools.sh", 300);
        for (const char* copy :
             {"Pictures/IMG_2041.jpg", "Downloads/IMG_2041.jpg", "Desktop/IMG_2041 (copy).jpg"}) {
            const FileURL url = home.file(copy, 1);
            std::ofstream(url.path(), std::ios::binary) << std::string(2 << 20, 'p');
        }
        // What the insight scan may not read.
        home.file("Documents/Private/keys.txt", 4000);
        std::filesystem::permissions(home.url("Documents/Private").path(), std::filesystem::perms::none);
        home.makeOld();
    }

    /// Scans, ticks every candidate and moves them all to the Trash, as the review's button does.
    void moveEverythingToTheTrash() {
        scan();
        presenter().select("cleanup");
        model().selection().selectAllCandidates();
        presenter().beginMoveSelectedToTrash();
        presenter().confirmMoveSelectedToTrash();
        settle();
    }

    /// Caches named as real ones are, beside short names, in sizes whose figures run wide.
    void longNamedCaches() {
        const char* names[] = {"com.example.VeryLongVendorName.DesktopClient.RendererProcessCache",
                               "electron-builder-cache-winCodeSign-2.6.0-downloaded-artifacts",
                               "3f9a0c6be1d24f7789a5c3e0b6d1f2a48c7e9b0d3a6f1c4e7b2d5a8f0c3e6b9d",
                               "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                               "thumbnails-147",
                               "fontconfig"};
        std::int64_t bytes = 4'280'000;
        for (const char* name : names) {
            home.file(std::string(".cache/") + name + "/entry", bytes);
            bytes = bytes * 7 / 3;
        }
        // A sandboxed application's cache, which a closer scan lists for review under its application's id.
        home.file(".var/app/com.example.VeryLongVendorName.DesktopClient/cache/RendererProcessCache/entry",
                  30'000'000);
        home.makeOld();
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(home.url("Documents/Private").path(), std::filesystem::perms::owner_all,
                                     ignored);
    }

    QtMessageHandler previous = nullptr;
    // A size that follows from what it lays out makes rows for ever inside one call: this ends the test, and
    // says where, within seconds rather than once the machine's memory is gone.
    StallWatch watch{std::chrono::seconds(checked ? 60 : 20), checked ? 3000 : 1500};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    Variant variant_{};
    qreal toolbarHeight = -1;
    QStringList faults;
};

TEST_F(LayoutMatrixTest, AnAddedProjectFolderWithOldBuildFolders) {
    oldFiles({"Projects/site/package.json", "Projects/site/node_modules/left-pad/index.js",
              "Projects/site/dist/bundle.js", "Projects/api/node_modules/x/y.js", ".cache/a"});
    onboarded();
    presenter();
    for (const char* project : {"Projects/site", "Projects/api"})
        ASSERT_TRUE(dependencies.customFolderStore->addFolder(home.url(project)));
    scan();
    model().ignoreCandidates(model().report().candidates.front());
    for (const Variant& variant : matrix()) {
        open(variant);
        for (const char* section : {"cleanup", "reviewEvidence", "dashboard", "settings"})
            lookAt(section);
    }
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, EachInsightSectionEnteredFirstRightAfterAnInsightScan) {
    userFiles();
    onboarded();
    for (const Variant& variant : matrix()) {
        for (const char* section : {"largeFiles", "downloads", "duplicates", "security", "heatmap"}) {
            closeWindow();
            presenter_.reset();
            open(variant);
            presenter().select("heatmap");
            presenter().startInsightsScan();
            settle();
            lookAt(section);
        }
    }
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, NothingFoundAndTheSystemPages) {
    onboarded();
    scan();
    for (const Variant& variant : matrix()) {
        open(variant);
        for (const char* section : {"dashboard", "cleanup", "reviewEvidence", "restoreHistory", "system",
                                    "cpuAnalysis", "memoryAnalysis", "settings", "heatmap"})
            lookAt(section);
    }
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, ThousandsFoundThenMovedAndAFailure) {
    // Each folder of the cache is a candidate of its own.
    for (int index = 0; index < 2000; ++index)
        home.file(".cache/package-" + std::to_string(index) + "/entry", 4096 + index);
    home.file(".cache/thumbnails/large/a.png", 90000);
    home.makeOld();
    onboarded();
    scan();
    for (const Variant& variant : matrix()) {
        open(variant);
        for (const char* section : {"cleanup", "reviewEvidence", "dashboard"})
            lookAt(section);
    }
    // Part of what was chosen is gone before the move: the result names what could not be moved.
    presenter().select("cleanup");
    model().selection().selectAllCandidates();
    home.remove(".cache/thumbnails");
    presenter().beginMoveSelectedToTrash();
    presenter().confirmMoveSelectedToTrash();
    settle();
    ASSERT_TRUE(model().lastCleanResult());
    ASSERT_EQ(model().lastCleanResult()->failedItems.size(), 1U);
    for (const Variant& variant : matrix()) {
        open(variant);
        for (const char* section : {"cleanup", "restoreHistory", "dashboard"})
            lookAt(section);
    }
    expectNoFaults();
}

// A history cut short, beside a damaged ignore list: the launch's alert over the home, and the history page,
// in the languages whose words run longest and in one set in its own font.
TEST_F(LayoutMatrixTest, AHistoryThatCannotBeReadBesideOtherDamagedData) {
    home.write(".local/share/Korvane/cleanup-audit-log.json", R"([{"id": "broken", )");
    onboarded();
    std::vector<Variant> variants = matrix();
    for (const char* language : {"fr", "es", "ja"})
        variants.push_back({{1024, 700}, "extraLarge", false, language});
    for (const Variant& variant : variants) {
        // Each launch in its language: the stores word their messages as they load.
        closeWindow();
        presenter_.reset();
        defaults->set("korvane.language", variant.language);
        defaults->set("korvane.cleanupIgnoreItems.v1", "[");
        open(variant);
        presenter().tellOfUnreadableSavedData();
        ASSERT_TRUE(eventually([&] { return presenter().alertShown(); }));
        look("dashboard alert");
        presenter().dismissAlert();
        lookAt("dashboard");
        lookAt("restoreHistory");
    }
    expectNoFaults();
}

// A search that hides rows already ticked: the notice of the hidden selection leaves the list in sight.
TEST_F(LayoutMatrixTest, ASearchThatHidesTickedRows) {
    dozenCaches();
    onboarded();
    scan();
    model().selection().selectAllCandidates();
    model().list().setCandidateSearchText(QStringLiteral("thumbnails"));
    for (const Variant& variant : matrix()) {
        open(variant);
        presenter().select("cleanup");
        render();
        QObject* cleanup = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!cleanup && item->property("cleanup").value<QObject*>())
                cleanup = item->property("cleanup").value<QObject*>();
        });
        ASSERT_TRUE(cleanup);
        ASSERT_GT(cleanup->property("hiddenSelectedCount").toInt(), 0);
        look(QStringLiteral("cleanup searched"));
    }
    expectNoFaults();
}

// Every state a search, a filter and a selection make of the review, in each language at both sizes: two rows
// ticked and a search that hides every row, which puts the notice of the hidden selection above the empty
// list's card; the same with the filters open; a filter that hides every row; a filter that hides some ticked
// rows, the filters open; and a search that hides every row with none ticked. Nothing is drawn over anything
// else, and every control scrolls into view: where the notice leaves the card no room, the panel scrolls to
// the card's button.
TEST_F(LayoutMatrixTest, EveryStateASearchOrAFilterMakesOfTheReview) {
    for (const char* cache : {"thumbnails", "fontconfig", "mesa_shader_cache", "pip", "yarn", "go-build"})
        home.file(std::string(".cache/") + cache + "/entry", 40960);
    home.makeOld();
    onboarded();
    scan();
    const auto& candidates = model().report().candidates;
    ASSERT_GE(candidates.size(), 3U);
    std::vector<Variant> variants;
    for (std::size_t index = 0; index < std::size(languages); ++index) {
        const bool dark = index % 2 == 1;
        variants.push_back({{1024, 700}, "extraLarge", dark, languages[index]});
        variants.push_back({{1240, 820}, "large", !dark, languages[index]});
    }
    struct State {
        const char* name;
        int ticked;
        const char* search;
        std::optional<CleanupSafety> safety;
        bool filtersOpen;
        bool anyShown;
    };
    // Every candidate of the caches folder has one safety, which the filter for another hides.
    const CleanupSafety shown = candidates.front().safety;
    const CleanupSafety other =
        shown == CleanupSafety::safe ? CleanupSafety::manualReview : CleanupSafety::safe;
    const State states[] = {
        {"two ticked, a search hides all", 2, "no-such-cache", std::nullopt, false, false},
        {"two ticked, a search hides all, the filters open", 2, "no-such-cache", std::nullopt, true, false},
        {"two ticked, a filter hides all", 2, "", other, true, false},
        {"three ticked, a search hides two, the filters open", 3, "thumbnails", std::nullopt, true, true},
        {"none ticked, a search hides all", 0, "no-such-cache", std::nullopt, false, false}};
    for (const Variant& variant : variants) {
        open(variant);
        presenter().select("cleanup");
        for (const State& state : states) {
            model().list().clearCandidateFilters();
            model().selection().clearSelection();
            for (int index = 0; index < state.ticked; ++index)
                model().selection().setCandidate(candidates[static_cast<std::size_t>(index)], true);
            model().list().setCandidateSearchText(QString::fromLatin1(state.search));
            model().list().setCandidateSafetyFilter(state.safety);
            render();
            QQuickItem* panel = candidatePanel();
            ASSERT_TRUE(panel);
            panel->setProperty("showsFilters", state.filtersOpen);
            render();
            const auto cleanup = panel->property("cleanup").value<QObject*>();
            ASSERT_TRUE(cleanup);
            ASSERT_EQ(cleanup->property("hasVisibleCandidates").toBool(), state.anyShown) << state.name;
            ASSERT_EQ(cleanup->property("hiddenSelectedCount").toInt() > 0, state.ticked > 0) << state.name;
            const QString where = QString::fromLatin1(state.name);
            const qsizetype before = faults.size();
            look(where);
            if (state.anyShown)
                continue;
            // The empty list's way back to every row: in sight, or, under the notice, in reach of the panel.
            QQuickItem* reset = nullptr;
            visit(panel, [&](QQuickItem* item) {
                if (!reset && item->isVisible() && isOfType(item, "KButton_QMLTYPE") &&
                    item->property("primary").toBool())
                    reset = item;
            });
            ASSERT_TRUE(reset) << state.name;
            // Under the notice, at the smaller size and the larger text, neither the notice nor the card can
            // give way: the button may stand below the panel's foot as it is, so that instead of in sight it
            // must be in reach, with nothing over the notice.
            const QString outOfSight =
                QStringLiteral("KButton \"%1\" at ").arg(reset->property("text").toString());
            if (state.ticked > 0)
                faults.erase(std::remove_if(faults.begin() + before, faults.end(),
                                            [&](const QString& fault) {
                                                return fault.contains(outOfSight) &&
                                                       fault.contains(
                                                           QStringLiteral("out of the page's sight"));
                                            }),
                             faults.end());
            // The part of the panel that scrolls, or the panel.
            QQuickItem* scroller = reset;
            while (scroller != panel && !scroller->inherits("QQuickFlickable"))
                scroller = scroller->parentItem();
            if (scroller != panel)
                scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal() -
                                                                    scroller->height()));
            render();
            const QRectF view = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()))
                                    .intersected(QRectF(0, 0, window->width(), window->height()));
            const QRectF button = reset->mapRectToScene(QRectF(0, 0, reset->width(), reset->height()));
            if (!view.adjusted(-1, -1, 1, 1).contains(button))
                faults.append(
                    variant.name() + u' ' + where +
                    QStringLiteral(": the panel scrolls \"%1\" no further than %2,%3, out of its view")
                        .arg(reset->property("text").toString())
                        .arg(qRound(button.x()))
                        .arg(qRound(button.y())));
            if (scroller != panel)
                scroller->setProperty("contentY", 0);
        }
        model().list().clearCandidateFilters();
    }
    expectNoFaults();
}

// Many duplicate groups: the groups get the room of a short window.
TEST_F(LayoutMatrixTest, TwentyFiveDuplicateGroups) {
    for (int group = 0; group < 25; ++group) {
        const std::string name = "scan-" + std::to_string(1000 + group) + ".jpg";
        // Within what the scan hashes in all: one group of three copies, the others of two.
        const int copies = group == 0 ? 3 : 2;
        for (const char* folder : {"Pictures/", "Downloads/", "Desktop/"}) {
            if (copies == 2 && std::string(folder) == "Desktop/")
                continue;
            // Sparse, past the scan's smallest duplicate, told apart by their ends.
            const FileURL url = home.file(folder + name, 1);
            std::filesystem::resize_file(url.path(), (20 << 20) + group);
            std::ofstream(url.path(), std::ios::binary | std::ios::in | std::ios::ate) << group;
        }
    }
    onboardedAndInsightScanned();
    ASSERT_EQ(presenter().insights().duplicateReviewGroups().size(), 25U);
    for (const Variant& variant : matrix()) {
        open(variant);
        presenter().select("duplicates");
        look(QStringLiteral("duplicates"));
        if (variant.size.height() > 700 || std::string_view(variant.scale) != "extraLarge")
            continue;
        // Where the window is short, the wheel over the gate scrolls the groups.
        auto* gate = window->findChild<QQuickItem*>(QStringLiteral("reviewGate"));
        ASSERT_TRUE(gate);
        QQuickItem* list = gate;
        while (list && !list->inherits("QQuickListView"))
            list = list->parentItem();
        ASSERT_TRUE(list) << variant.name().toStdString() << ": the review gate stays over the groups";
        // The page gives the focus to its first control as it comes, and brings it into view: the wheel is
        // the user's next move.
        EXPECT_TRUE(eventually([&] {
            return window->activeFocusItem() && window->activeFocusItem() != window->contentItem();
        })) << variant.name().toStdString()
            << ": the duplicates page takes the focus";
        QTest::qWait(200);
        const qreal start = list->property("contentY").toReal();
        const QPointF centre = gate->mapToScene(QPointF(gate->width() / 2, gate->height() / 2));
        QWheelEvent wheel(centre, window->mapToGlobal(centre), QPoint(0, -120), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &wheel);
        EXPECT_TRUE(eventually([&] { return list->property("contentY").toReal() > start + 10; }))
            << variant.name().toStdString();
    }
    expectNoFaults();
}

// The memory reading is the longest of its row; its chart still stands where the others do.
TEST_F(LayoutMatrixTest, TheChartsOfAReadingsRowStandLevel) {
    for (const Variant& variant : matrix()) {
        presenter().setTextScale(variant.scale);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import Korvane.Views
            Window {
                width: 760; height: 300
                Row {
                    spacing: 12
                    Repeater {
                        model: ["12%", "9.4\u00a0GB / 15.5\u00a0GB", "3.1\u00a0GB"]
                        ResourceMetricCard {
                            required property string modelData
                            width: 220
                            card: ({ title: "Reading", value: modelData, subtitle: "Of the last minute", tint: "accent",
                                     series: [0.2, 0.4, 0.3, 0.6], hasChart: true, hasProgress: false, progress: 0, progressText: "", pill: "Trend",
                                     seriesLabel: "", seriesValue: "" })
                        }
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/readings.qml")));
        ASSERT_NO_FATAL_FAILURE(showWindow(component));
        variant_ = variant;
        look(QStringLiteral("readings"));
        closeWindow();
    }
    expectNoFaults();
}

// The states below are walked in every language: the longest words are the first to break a layout.
// Without KORVANE_LAYOUT_MATRIX=all, French at the smaller size, Japanese and English stand for the rest; in
// checked builds, which run many times slower, the first two.
std::vector<Variant> everyLanguage() {
#ifdef __SANITIZE_ADDRESS__
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") != QStringLiteral("all"))
        return {{{1024, 700}, "extraLarge", false, "fr"}, {{1240, 820}, "large", true, "ja"}};
#endif
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") != QStringLiteral("all"))
        return {{{1024, 700}, "extraLarge", false, "fr"},
                {{1240, 820}, "large", true, "ja"},
                {{1240, 820}, "large", false, "en"}};
    return wholeMatrix();
}

// A small window whose words alone differ by language is walked in each of them, at the larger text scale,
// where a long word is the first to break: a fault in one language is not seen in another.
std::vector<Variant> eachLanguage() {
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") == QStringLiteral("all"))
        return wholeMatrix();
    std::vector<Variant> each;
    for (const char* language : languages)
        each.push_back({{1024, 700}, "extraLarge", false, language});
    return each;
}

// A dozen groups of three copies with long names and names in other scripts, in deep folders: each group is
// read whole, at the smaller size in every language.
TEST_F(LayoutMatrixTest, ADozenGroupsOfThreeCopiesWithLongNames) {
    const std::string names[] = {
        "Familienurlaub Gardasee Sommer 2023 - Panorama vom Monte Baldo (Originalgröße)",
        "家族旅行の写真・京都の紅葉と嵐山の竹林・二〇二三年秋",
        "Квартальный отчёт о расходах за третий квартал", "تقرير المصروفات السنوي للعائلة",
        "com.example.VeryLongVendorName.DesktopClient-backup"};
    for (int group = 0; group < 12; ++group) {
        const std::string name =
            names[group % std::size(names)] + " " + std::to_string(group + 1) + (group % 2 ? ".jpg" : ".pdf");
        for (const char* folder :
             {"Pictures/Scans/Familie/", "Downloads/Older downloads/", "Desktop/Aufräumen später/"}) {
            const FileURL url = home.file(folder + name, 1);
            std::filesystem::resize_file(url.path(), (20 << 20) + group);
            std::ofstream(url.path(), std::ios::binary | std::ios::in | std::ios::ate) << group;
        }
    }
    onboardedAndInsightScanned();
    ASSERT_EQ(presenter().insights().duplicateReviewGroups().size(), 12U);
    std::vector<Variant> variants = eachLanguage();
    variants.push_back({{1240, 820}, "large", false, "de"});
    variants.push_back({{1240, 820}, "large", true, "ja"});
    for (const Variant& variant : variants) {
        open(variant);
        presenter().select("duplicates");
        look(QStringLiteral("duplicates"));
    }
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, ThousandsMovedToTheTrash) {
    for (int index = 0; index < 1500; ++index)
        home.file(".cache/package-" + std::to_string(index) + "/entry", 4096 + index);
    home.makeOld();
    onboarded();
    moveEverythingToTheTrash();
    ASSERT_TRUE(model().lastCleanResult());
    for (const FailedCleanItem& failed : model().lastCleanResult()->failedItems)
        ADD_FAILURE() << failed.candidate.url.path() << ": " << failed.reason;
    ASSERT_TRUE(model().lastCleanResult()->failedItems.empty());
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        // Nothing went wrong: the way on is in the page's sight without scrolling, as the check asks of
        // every page. Then the 1,500 records that may be put back.
        lookAt("cleanup");
        lookAt("restoreHistory");
    }
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, TenLongCustomFoldersAndTwentyIgnoredItems) {
    for (int index = 0; index < 20; ++index)
        home.file(".cache/thumbnail-store-" + std::to_string(index) + "/entry", 8192 + index);
    const char* folders[] = {"Clients/northwind-holdings/website-redesign/design-system-components-01",
                             "Clients/northwind-holdings/website-redesign/marketing-landing-pages",
                             "Projects/open-source/korvane-extensions/localisation_workbench",
                             "Projects/experiments/machine-learning/notebooks.archive-2019",
                             "Archive/Photography/2023 Lisbon trip/unedited-raw-exports",
                             "Work/quarterly-reports/finance-department/consolidated_statements",
                             "Work/engineering/infrastructure-migration/terraform-modules",
                             "Studio/video-production/documentary-interviews/proxy-media-cache",
                             "Research/university-collaboration/sequencing-data/intermediate",
                             "Sandbox/rust-playground/target-directories/incremental-builds"};
    for (const char* folder : folders)
        home.file(std::string(folder) + "/readme.txt", 100);
    home.makeOld();
    onboarded();
    presenter();
    for (const char* folder : folders)
        ASSERT_TRUE(dependencies.customFolderStore->addFolder(home.url(folder)));
    scan();
    for (int index = 0; index < 20; ++index) {
        const auto& candidates = model().report().candidates;
        const auto cache = std::find_if(candidates.begin(), candidates.end(), [](const CleanupCandidate& c) {
            return c.url.path().find("thumbnail-store-") != std::string::npos;
        });
        ASSERT_NE(cache, candidates.end());
        model().ignoreCandidates(*cache);
    }
    ASSERT_EQ(model().ignoredItems().size(), 20U);
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        lookAt("settings");
        lookAtFirst("CustomFolderRow_QMLTYPE", QStringLiteral("settings at the custom folders"));
        lookAtFirst("IgnoredItemRow_QMLTYPE", QStringLiteral("settings at the ignore list"));
    }
    expectNoFaults();
}

// A few ignored items and one moved to the Trash, fewer than their lists' room: each list is as tall as its
// rows, whatever their words wrap to.
TEST_F(LayoutMatrixTest, AFewIgnoredItemsAndOneToRestoreInEveryLanguage) {
    // Names as long as real ones, which wrap in the row.
    for (int index = 0; index < 4; ++index)
        home.file(".cache/com.example.VeryLongVendorName.DesktopClient.RendererProcessCache-store-" +
                      std::to_string(index) + "/entry",
                  8192 + index);
    home.makeOld();
    onboarded();
    scan();
    for (int index = 0; index < 3; ++index) {
        const auto& candidates = model().report().candidates;
        const auto cache = std::find_if(candidates.begin(), candidates.end(), [](const CleanupCandidate& c) {
            return c.url.path().find("-store-") != std::string::npos;
        });
        ASSERT_NE(cache, candidates.end());
        model().ignoreCandidates(*cache);
    }
    presenter().select("cleanup");
    model().selection().selectAllCandidates();
    presenter().beginMoveSelectedToTrash();
    presenter().confirmMoveSelectedToTrash();
    settle();
    // Every row of a list that has few in its view at once: a list shorter than its rows scrolls for nothing.
    const auto listsWhole = [&](const QString& where) {
        visit(window->contentItem(), [&](QQuickItem* item) {
            const int count = item->property("count").toInt();
            if (item->inherits("QQuickListView") && item->isVisible() && count >= 1 && count <= 3 &&
                item->property("contentHeight").toReal() > item->height() + 1)
                faults.append(variant_.name() + u' ' + where +
                              QStringLiteral(": a list of %1 rows scrolls, %2 px of %3")
                                  .arg(count)
                                  .arg(qRound(item->height()))
                                  .arg(qRound(item->property("contentHeight").toReal())));
        });
    };
    for (const char* language : languages)
        for (const auto& [size, scale] :
             {std::pair{QSize(1024, 700), "extraLarge"}, {QSize(1240, 820), "large"}}) {
            open({size, scale, false, language});
            lookAt("settings");
            lookAtFirst("IgnoredItemRow_QMLTYPE", QStringLiteral("settings at the ignore list"));
            listsWhole(QStringLiteral("settings"));
            lookAt("restoreHistory");
            listsWhole(QStringLiteral("restoreHistory"));
        }
    expectNoFaults();
}

// A page scrolled by the wheel goes on when the ignore list, a scrolling area of its own, comes under the
// pointer; the list takes the wheel once the page stands, and hands it back at its end.
TEST_F(LayoutMatrixTest, TheWheelScrollsTheSettingsPageOnOverTheIgnoreList) {
    for (int index = 0; index < 20; ++index)
        home.file(".cache/thumbnail-store-" + std::to_string(index) + "/entry", 8192 + index);
    home.makeOld();
    onboarded();
    scan();
    while (!model().report().candidates.empty())
        model().ignoreCandidates(model().report().candidates.front());
    ASSERT_EQ(model().ignoredItems().size(), 20U);
    open({{1240, 820}, "large", false, "en"});
    lookAt("settings");
    faults.clear();
    QQuickItem* list = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (item->isVisible() && item->inherits("QQuickListView") && item->property("count").toInt() == 20)
            list = item;
    });
    ASSERT_TRUE(list);
    QQuickItem* page = list->parentItem();
    while (page && !page->inherits("QQuickFlickable"))
        page = page->parentItem();
    ASSERT_TRUE(page);
    const auto contentY = [](QQuickItem* flickable) { return flickable->property("contentY").toReal(); };
    quint64 time = 1000;
    const auto turn = [&](QPointF at) {
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(time += 50);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    const auto moving = [](QQuickItem* flickable) { return flickable->property("moving").toBool(); };
    const auto standing = [&] {
        return QTest::qWaitFor([&] { return !moving(page) && !moving(list); }, 10'000);
    };
    const auto wheel = [&](QPointF at, int notches) {
        for (int notch = 0; notch < notches; ++notch) {
            turn(at);
            QTest::qWait(50);
        }
    };
    // The page moving by the wheel, and the list come under the pointer: the list's turn follows the page's
    // at once, as a turn sets the page moving for some 300 ms, which a frame late on a busy machine can
    // spend. The focus goes from its control meanwhile, as from a row that goes, and the control that then
    // takes it leaves the page moving.
    const qreal listTop =
        list->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    // The page's own landing first, which comes once the page has settled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->activeFocusItem() && window->activeFocusItem()->activeFocusOnTab(); }, 10'000))
        << "no control took the focus as the page came";
    // A control of the page outside the list has it: the list would keep the focus of a row of its own, and
    // be brought into view.
    QQuickItem* outside = nullptr;
    visit(page, [&](QQuickItem* item) {
        if (!outside && item->isVisible() && item->isEnabled() && item->activeFocusOnTab() &&
            !list->isAncestorOf(item))
            outside = item;
    });
    ASSERT_TRUE(outside);
    outside->forceActiveFocus(Qt::TabFocusReason);
    page->setProperty("contentY", listTop - window->height() + 200.0);
    render();
    ASSERT_TRUE(standing()) << "the page or the list still moves ten seconds after the last turn";
    const qreal start = contentY(page);
    const QPointF listAt = list->mapToScene(QPointF(list->width() / 2, 0));
    turn(listAt - QPointF(0, 50));
    ASSERT_TRUE(moving(page)) << "a turn of the wheel over the page left it standing at " << start;
    turn(listAt + QPointF(0, 20));
    ASSERT_TRUE(moving(page)) << "the turn over the list stopped the page";
    // The landing is asked for at once, with no frame between, where on a busy machine its own timer could
    // come after the page has stood.
    window->activeFocusItem()->setFocus(false);
    QQuickItem* const lostTo = window->activeFocusItem();
    ASSERT_TRUE(moving(page)) << "the focus that went to " << lostTo->metaObject()->className()
                              << " stopped the page";
    QQuickItem* landing = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).startsWith("FocusLanding_QMLTYPE") &&
            item->property("onlyIfLost").toBool())
            landing = item;
    });
    ASSERT_TRUE(landing) << "no landing follows the focus that went";
    QVariant landed;
    QMetaObject::invokeMethod(landing, "tryLanding", Q_RETURN_ARG(QVariant, landed), Q_ARG(QVariant, true));
    ASSERT_NE(window->activeFocusItem(), lostTo) << "no control took the focus that went from its control";
    EXPECT_TRUE(moving(page)) << "the control that took the focus, "
                              << window->activeFocusItem()->metaObject()->className()
                              << ", stopped the page that the wheel moved";
    ASSERT_TRUE(standing()) << "the page or the list still moves ten seconds after the last turn";
    EXPECT_GT(contentY(page), start);
    EXPECT_EQ(contentY(list), 0) << "the list took the wheel from the moving page";
    // Standing over the list, the wheel scrolls it to its end, then the page again.
    page->setProperty("contentY", listTop - window->height() + 300.0);
    render();
    const qreal stood = contentY(page);
    wheel(list->mapToScene(QPointF(list->width() / 2, 40)), 40);
    ASSERT_TRUE(standing()) << "the page or the list still moves ten seconds after the last turn";
    EXPECT_EQ(contentY(list), list->property("contentHeight").toReal() - list->height());
    EXPECT_GT(contentY(page), stood);
}

// A reason that names a deep folder wraps whole, however long the home's own path: as root too, whom no
// folder keeps out, and whose temporary folder lies near the root.
TEST_F(LayoutMatrixTest, ASkippedItemsReasonThatNamesADeepFolderWrapsWhole) {
    oldFiles({".cache/thumbnails/c"});
    onboarded();
    scan();
    std::string deep = home.url("Projects").path();
    while (deep.size() < 600)
        deep += "/client-work-archive";
    ScanReport report = model().report();
    report.skippedItems.push_back({.url = FileURL(deep), .reason = "Permission denied: " + deep});
    model().list().setReport(report, CandidateList::Filters::clear);
    open({{1024, 700}, "extraLarge", false, "en"});
    lookAt("reviewEvidence");
    expectNoFaults();
}

TEST_F(LayoutMatrixTest, TheEvidenceAfterAnInsightScanThatMetUnreadableFolders) {
    userFiles();
    oldFiles({".cache/fontconfig/a", ".cache/mesa_shader_cache/b", ".local/share/Trash/info/c"});
    onboarded();
    presenter().startInsightsScan();
    settle();
    scan();
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        lookAt("reviewEvidence");
    }
    expectNoFaults();
}

// What the insight pages held back, protected data among it, and the review's filters, at the smaller size in
// the languages of the longest words: each heading and each sentence whole, and a filter's value whole beside
// room.
TEST_F(LayoutMatrixTest, TheSkippedItemsAndTheFiltersInTheLongestWords) {
    userFiles();
    home.file("Documents/iPhone.backup/Manifest.db", 4000);
    oldFiles({".cache/fontconfig/a", ".cache/mesa_shader_cache/b", ".cache/thumbnails/c"});
    onboarded();
    presenter().startInsightsScan();
    settle();
    scan();
    for (const char* language : {"de", "fr", "es"}) {
        open({{1024, 700}, "extraLarge", false, language});
        for (const char* section : {"largeFiles", "downloads"})
            lookAt(section);
        presenter().select("cleanup");
        render();
        QQuickItem* panel = candidatePanel();
        ASSERT_TRUE(panel);
        panel->setProperty("showsFilters", true);
        look(QStringLiteral("cleanup, the filters open"));
    }
    expectNoFaults();
}

// The state that once stopped the window: a dozen candidates, a row's reasons and the filters open, in each
// language at the smaller size, and again after a resize from the larger one.
TEST_F(LayoutMatrixTest, TheReviewWithARowsReasonsAndTheFiltersOpen) {
    dozenCaches();
    onboarded();
    scan();
    for (const char* language : languages) {
        open({{1240, 820}, "extraLarge", false, language});
        presenter().select("cleanup");
        render();
        QQuickItem* panel = candidatePanel();
        ASSERT_TRUE(panel);
        panel->setProperty("showsFilters", true);
        auto* candidates =
            panel->property("cleanup").value<QObject*>()->property("candidates").value<QObject*>();
        ASSERT_TRUE(candidates);
        QMetaObject::invokeMethod(candidates, "toggleDetails", Q_ARG(int, 0));
        window->resize(1024, 700);
        look(QStringLiteral("cleanup, a row's reasons and the filters open"));
        // Grouped, with the first row under its section's header open.
        panel->property("cleanup").value<QObject*>()->setProperty("groupingIndex", 1);
        render();
        auto* rows = qobject_cast<QAbstractItemModel*>(candidates);
        ASSERT_TRUE(rows);
        const int expanded = rows->roleNames().key("expanded");
        if (!rows->data(rows->index(1, 0), expanded).toBool())
            QMetaObject::invokeMethod(candidates, "toggleDetails", Q_ARG(int, 1));
        look(QStringLiteral("cleanup grouped, a row's reasons and the filters open"));
    }
    expectNoFaults();
}

// A control's tip waits while the popup that the control opened is open: a row's snooze menu, and the rail's
// More menu, each opened by the pointer that rests on its button.
TEST_F(LayoutMatrixTest, AToolTipNeverCoversThePopupOfItsControl) {
    oldFiles({".cache/fontconfig/a", ".cache/mesa_shader_cache/b", ".cache/thumbnails/c"});
    onboarded();
    scan();
    open({{1024, 700}, "extraLarge", false, "en"});
    presenter().select("cleanup");
    render();
    const auto firstOf = [&](const std::function<bool(QQuickItem*)>& wanted) {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!found && item->isVisible() && wanted(item))
                found = item;
        });
        return found;
    };
    const auto restAndPress = [&](QQuickItem* button, const QString& where) {
        ASSERT_TRUE(button) << where.toStdString();
        const QPoint centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(window.get(), centre - QPoint(3, 3));
        QTest::mouseMove(window.get(), centre);
        // Past the tip's delay, then pressed where the pointer rests, then past the delay again.
        QTest::qWait(900);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        // The hand that pressed rests, but not quite still: it leaves the button a moment, and comes back.
        QTest::mouseMove(window.get(), centre - QPoint(0, qRound(button->height())));
        QTest::mouseMove(window.get(), centre);
        QTest::qWait(900);
        render();
        record(variant_.name() + u' ' + where + QStringLiteral(": "),
               LayoutCheck(window.get(), false).faults());
        shoot(where);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        render();
    };
    restAndPress(firstOf([](QQuickItem* item) {
                     return isOfType(item, "IconButton_QMLTYPE") &&
                            item->property("symbol").toString() == QStringLiteral("clock.badge");
                 }),
                 QStringLiteral("a row's snooze menu"));
    restAndPress(firstOf([](QQuickItem* item) {
                     return isOfType(item, "RailButton_QMLTYPE") &&
                            item->property("symbol").toString() == QStringLiteral("ellipsis");
                 }),
                 QStringLiteral("the rail's More menu"));
    expectNoFaults();
}

// Every menu opened in the languages of the longest words at the smaller sizes: each entry whole wherever the
// window has room for it, as the review's filters, a row's snooze menu, the rail's More menu and the
// settings' choices show them.
TEST_F(LayoutMatrixTest, EveryMenuShowsItsEntriesWholeInTheLongestWords) {
    oldFiles({".cache/fontconfig/a", ".cache/mesa_shader_cache/b", ".cache/thumbnails/c"});
    onboarded();
    scan();
    const auto openPopups = [&] {
        int open = 0;
        visit(window->contentItem(), [&](QQuickItem* item) {
            open += item->inherits("QQuickPopupItem") && item->isVisible() ? 1 : 0;
        });
        return open;
    };
    // Opened, looked at and closed again; `open` opens it.
    const auto lookInto = [&](const QString& where, const std::function<void()>& open) {
        open();
        render();
        EXPECT_GT(openPopups(), 0) << (variant_.name() + u' ' + where).toStdString() << " opened no menu";
        record(variant_.name() + u' ' + where + QStringLiteral(": "),
               LayoutCheck(window.get(), false).faults());
        shoot(where);
        std::vector<QObject*> popups;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickPopupItem") && item->isVisible())
                popups.push_back(item->parent());
        });
        for (QObject* popup : popups)
            QMetaObject::invokeMethod(popup, "close");
        render();
        EXPECT_EQ(openPopups(), 0) << (variant_.name() + u' ' + where).toStdString() << " stays open";
    };
    // With `shortest`, each box again with its last choice taken, which is short, so that the box is narrow.
    const auto eachBox = [&](const QString& page, bool shortest) {
        std::vector<QQuickItem*> boxes;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickComboBox") && item->isVisible())
                boxes.push_back(item);
        });
        EXPECT_FALSE(boxes.empty()) << page.toStdString();
        for (int round = 0; round < (shortest ? 2 : 1); ++round)
            for (QQuickItem* box : boxes) {
                if (round == 1) {
                    QMetaObject::invokeMethod(box, "activated",
                                              Q_ARG(int, box->property("count").toInt() - 1));
                    render();
                }
                lookInto(
                    page + QStringLiteral(", the menu of ") + box->property("displayText").toString(),
                    [&] { QMetaObject::invokeMethod(box->property("popup").value<QObject*>(), "open"); });
            }
    };
    const auto pressFirst = [&](const char* type, const char* symbol) {
        QQuickItem* found = nullptr;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!found && item->isVisible() && isOfType(item, type) &&
                item->property("symbol").toString() == QLatin1String(symbol))
                found = item;
        });
        ASSERT_TRUE(found) << type;
        QMetaObject::invokeMethod(found, "clicked");
    };
    for (const char* language : {"de", "fr", "es"})
        for (const QSize size : {QSize(1024, 700), QSize(1100, 760)}) {
            open({size, "extraLarge", false, language});
            presenter().select("cleanup");
            render();
            QQuickItem* panel = candidatePanel();
            ASSERT_TRUE(panel);
            panel->setProperty("showsFilters", true);
            render();
            eachBox(QStringLiteral("cleanup"), true);
            lookInto(QStringLiteral("a row's snooze menu"),
                     [&] { pressFirst("IconButton_QMLTYPE", "clock.badge"); });
            lookInto(QStringLiteral("the rail's More menu"),
                     [&] { pressFirst("RailButton_QMLTYPE", "ellipsis"); });
            presenter().select("settings");
            render();
            eachBox(QStringLiteral("settings"), false);
        }
    expectNoFaults();
}

// The pages with the names that real homes hold: looked at closer, a text also fails when it is cut too
// short, shrunk, starts a line with a comma, when two copies of a duplicate read alike, and when a name is
// drawn unshaped, with a control character as it is, reorders the sentence that holds it or stands at the far
// side of its row.
struct RealNamesTest : LayoutMatrixTest {
    static QFont fontOf(const QQuickItem* text) { return text->property("font").value<QFont>(); }

    static bool within(const QQuickItem* item, const char* type) {
        for (const QQuickItem* above = item; above; above = above->parentItem())
            if (isOfType(above, type))
                return true;
        return false;
    }

    static QList<quint32> glyphs(const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> found;
        for (const QGlyphRun& run : layout.glyphRuns())
            found += run.glyphIndexes();
        return found;
    }

    /// Whether a text is drawn otherwise than shaped: Arabic unjoined, a bracket in a right-to-left name
    /// unmirrored, an emoji sequence or a flag in pieces.
    static bool unshaped(const QQuickItem* item) {
        const QString text = item->property("text").toString();
        const QFont font = fontOf(item);
        if (!(font.styleStrategy() & QFont::PreferNoShaping))
            return false;
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
        return glyphs(text, font) != glyphs(text, shaped);
    }

    /// The right-to-left letters of a text that stand outside an isolate.
    static bool rightToLeftOutsideIsolates(const QString& text) {
        int depth = 0;
        for (const QChar character : text) {
            if (character == QChar(0x2066) || character == QChar(0x2067) || character == QChar(0x2068))
                ++depth;
            else if (character == QChar(0x2069) && depth > 0)
                --depth;
            else if (depth == 0 &&
                     (character.direction() == QChar::DirR || character.direction() == QChar::DirAL))
                return true;
        }
        return false;
    }

    /// Not hidden by its opacity, as a row's category that shows whole or not at all.
    static bool opaque(const QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (item->opacity() <= 0)
                return false;
        return true;
    }

    static bool rightToLeft(const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar character) {
            return character.direction() == QChar::DirR || character.direction() == QChar::DirAL;
        });
    }

    /// The mark of a drawn name that a name cut in its middle shows only a part of.
    static QString halvedMark(const QString& drawn, const QString& shown) {
        const qsizetype ellipsis = shown.indexOf(QChar(u'\u2026'));
        if (ellipsis < 0 || shown == drawn)
            return {};
        const qsizetype leftEnd = ellipsis;
        const qsizetype rightStart = drawn.size() - (shown.size() - ellipsis - 1);
        static const QRegularExpression marks(
            QStringLiteral("\\\\(?:x[0-9A-F]{2}|u\\{[0-9A-F]+\\}|u[0-9A-F]{4}|[ntr\\\\])"));
        for (auto found = marks.globalMatch(drawn); found.hasNext();) {
            const auto match = found.next();
            const auto inside = [&](qsizetype at) {
                return at > match.capturedStart() && at < match.capturedEnd();
            };
            if (inside(leftEnd) || inside(rightStart))
                return match.captured();
        }
        return {};
    }

    void lookCloser(const QString& where) {
        look(where);
        lookAtTexts(where);
    }

    /// The rules of real names alone, on the window as it stands.
    void lookAtTexts(const QString& where) {
        const QString place = variant_.name() + u' ' + where + QStringLiteral(": ");
        const QString homePath = QString::fromStdString(home.url().path());
        std::map<QQuickItem*, std::map<QString, QString>> groups;
        std::map<QString, QString> drawnNames;
        visit(window->contentItem(), [&](QQuickItem* item) {
            if (!item->isVisible() || !item->inherits("QQuickText") ||
                item->property("text").toString().isEmpty() || !opaque(item))
                return;
            const QString text = item->property("text").toString();
            const QFontMetricsF metrics(fontOf(item));
            const bool cut = item->property("truncated").toBool();
            if (cut && item->width() < metrics.horizontalAdvance(text.left(16)))
                faults.append(
                    place +
                    QStringLiteral("\"%1\" is squeezed into %2 px").arg(text).arg(qRound(item->width())));
            // Prose that wraps shows whole: where it is cut, its end is lost, and the end holds the count or
            // the status.
            if (cut && item->property("wrapMode").toInt() != 0)
                faults.append(place + QStringLiteral("\"%1\" is cut short after %2 lines")
                                          .arg(text)
                                          .arg(item->property("lineCount").toInt()));
            if (text.contains(homePath))
                faults.append(place + QStringLiteral("\"%1\" shows the home's whole path").arg(text));
            // A heading shrinks its longest word a little before breaking it, not to a size of its own.
            if (isOfType(item, "FittingText_QMLTYPE"))
                for (const QObject* child : item->children())
                    if (child->inherits("QQuickTextMetrics")) {
                        const int full = child->property("font").value<QFont>().pixelSize();
                        if (fontOf(item).pixelSize() < 0.8 * full)
                            faults.append(place + QStringLiteral("\"%1\" shrinks to %2 px of its %3")
                                                      .arg(text)
                                                      .arg(fontOf(item).pixelSize())
                                                      .arg(full));
                    }
            if (item->property("wrapMode").toInt() != 0 && item->property("lineCount").toInt() > 1) {
                QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), fontOf(item));
                QTextOption option;
                option.setWrapMode(static_cast<QTextOption::WrapMode>(item->property("wrapMode").toInt()));
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(item->width());
                    const QString start = text.mid(line.textStart()).trimmed();
                    if (line.textStart() > 0 && !start.isEmpty() &&
                        QStringLiteral(",.;:!?)、。").contains(start.front()))
                        faults.append(
                            place +
                            QStringLiteral("a line of \"%1\" starts with \"%2\"").arg(text, start.front()));
                }
                layout.endLayout();
            }
            // Every page draws a name alike: shaped, as the review always did. The interface font then
            // draws "1024x700" as "1024×700", which Qt 6.4 cannot switch off alone.
            if (unshaped(item))
                faults.append(place + QStringLiteral("\"%1\" is drawn unshaped").arg(text));
            // A name stays on one line, and shows each of its characters.
            static const QRegularExpression control(
                QStringLiteral("[\\x{0}-\\x{1f}\\x{7f}-\\x{9f}\\x{2028}\\x{2029}\\x{202a}-\\x{202e}]"));
            if (control.match(text).hasMatch())
                faults.append(place +
                              QStringLiteral("\"%1\" holds a control character as it is: it is cut to "
                                             "its first line, or shows a gap")
                                  .arg(QString(text).replace(u'\n', QStringLiteral("<newline>"))));
            const bool name = isOfType(item, "NameText_QMLTYPE") || isOfType(item, "PathText_QMLTYPE");
            // Every glyph is in a font: a script no font covers is drawn as boxes.
            if (glyphs(text, fontOf(item)).contains(0U))
                faults.append(place + QStringLiteral("\"%1\" is drawn with boxes").arg(text));
            if (name) {
                // A digit, an x and a digit keep their x.
                const quint32 x = glyphs(QStringLiteral("x"), fontOf(item)).value(0);
                if (text.count(u'x') != glyphs(text, fontOf(item)).count(x))
                    faults.append(place + QStringLiteral("\"%1\" draws an x otherwise").arg(text));
            }
            if (isOfType(item, "NameText_QMLTYPE")) {
                const QString drawn = item->property("drawn").toString();
                const QString key = item->property("name").toString();
                // What the eye sees of it: an invisible format character draws nothing, where it is not a
                // joiner that changes what stands beside it.
                QString seen = drawn;
                seen.removeIf([](QChar c) {
                    return c.category() == QChar::Other_Format && c != QChar(0x200C) && c != QChar(0x200D);
                });
                if (const auto other = drawnNames.find(seen);
                    other != drawnNames.end() && other->second != key)
                    faults.append(place + QStringLiteral("\"%1\" and \"%2\" are both drawn \"%3\"")
                                              .arg(key, other->second, drawn));
                drawnNames.emplace(seen, key);
                // What Qt shows of a name it cuts, or the name as cut already.
                const QString shown = cut ? metrics.elidedText(text, Qt::ElideMiddle, item->width()) : text;
                if (const QString mark = halvedMark(drawn, shown); !mark.isEmpty())
                    faults.append(place + QStringLiteral("\"%1\" halves the mark \"%2\"").arg(shown, mark));
            }
            if (!name && rightToLeftOutsideIsolates(text))
                faults.append(place +
                              QStringLiteral("\"%1\" holds a right-to-left name that reorders it").arg(text));
            if (rightToLeft(text) && item->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight)
                faults.append(place + QStringLiteral("\"%1\" stands at the far side of its row").arg(text));
            // The copies of a duplicate group, as their names are drawn.
            if (cut || within(item, "InsightFileRow_QMLTYPE")) {
                QQuickItem* group = item;
                while (group && !isOfType(group, "DuplicateGroupCard_QMLTYPE"))
                    group = group->parentItem();
                if (group && item->property("size").toReal() == 13)
                    // Qt Quick numbers its elide modes as Qt does.
                    groups[group][text] = metrics.elidedText(
                        text, static_cast<Qt::TextElideMode>(item->property("elide").toInt()), item->width());
            }
        });
        for (const auto& [group, names] : groups)
            for (auto a = names.begin(); a != names.end(); ++a)
                for (auto b = std::next(a); b != names.end(); ++b)
                    if (a->second == b->second)
                        faults.append(place + QStringLiteral("\"%1\" and \"%2\" both read \"%3\"")
                                                  .arg(a->first, b->first, a->second));
    }
};

const char* const realCacheNames[] = {
    "com.example.VeryLongVendorName.DesktopClient.RendererProcessCache",
    "electron-builder-cache-winCodeSign-2.6.0-downloaded-artifacts",
    "3f9a1c7e5b2d4f608e1a9c3b7d5f2e4a6c8b0d1e3f5a7c9b2d4e6f8a0b1c3d5e",
    "The Chronicles of Everwinter - Definitive Anniversary Edition shader cache"};

// Caches with the names that real ones have, moved to the Trash, one run put back, and moved again: the
// home's tiles and its recent activity.
TEST_F(RealNamesTest, TheHomeWithRealNamesAndRecentActivity) {
    for (const char* name : realCacheNames)
        for (int index = 0; index < 50; ++index)
            home.file(std::string(".cache/") + name + "/shard-" + std::to_string(index), 40960 + index);
    for (int index = 0; index < 40; ++index)
        home.file(".cache/package-cache-" + std::to_string(index) + "/entry", 4096);
    userFiles();
    onboarded();
    presenter().startInsightsScan();
    settle();
    for (int run = 0; run < 2; ++run) {
        moveEverythingToTheTrash();
        ASSERT_TRUE(model().lastCleanResult());
        if (run == 0) {
            presenter().restoreLastCleanResult();
            settle();
        }
    }
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        presenter().select("dashboard");
        lookCloser(QStringLiteral("dashboard"));
    }
    expectNoFaults();
}

// Files with long names in each insight section, two copies of a duplicate that differ only at their ends,
// and names that hold what a font would draw otherwise ("1024x700").
void expectTheGateAtTheListsTop(QQuickWindow& window, const QString& where) {
    auto* gate = window.findChild<QQuickItem*>(QStringLiteral("reviewGate"));
    ASSERT_TRUE(gate);
    QQuickItem* list = gate;
    while (list && !list->inherits("QQuickListView"))
        list = list->parentItem();
    if (list) {
        EXPECT_GE(gate->mapToScene(QPointF()).y(), list->mapToScene(QPointF()).y() - 1)
            << where.toStdString() << ": the gate stands above the list's view";
    }
}

TEST_F(RealNamesTest, TheInsightSectionsWithRealNames) {
    constexpr std::int64_t mebibyte = 1 << 20;
    bigFile("Videos/The Chronicles of Everwinter - Definitive Anniversary Edition - Concert 1024x700.mkv",
            160 * mebibyte);
    bigFile("Downloads/electron-builder-cache-winCodeSign-2.6.0-downloaded-artifacts-x86_64.AppImage",
            130 * mebibyte);
    bigFile("Downloads/com.example.VeryLongVendorName.DesktopClient_4.18.2-1_amd64.deb", 105 * mebibyte);
    bigFile("Documents/Archive/3f9a1c7e5b2d4f608e1a9c3b7d5f2e4a6c8b0d1e3f5a7c9b2d4e6f8a0b1c3d5e.tar",
            110 * mebibyte);
    home.file("Downloads/install-VeryLongVendorName-desktop-client-1024x700.sh", 300);
    sparseCopies({"Pictures/Family holiday scan 1011 - grandparents' garden, summer 1987 - original.jpg",
                  "Downloads/Family holiday scan 1011 - grandparents' garden, summer 1987 - copy 2.jpg"},
                 24 * mebibyte);
    onboardedAndInsightScanned();
    ASSERT_FALSE(presenter().insights().duplicateReviewGroups().empty());
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        for (const char* section : {"largeFiles", "downloads", "duplicates", "security"}) {
            presenter().select(section);
            // The list makes the section's rows over the next frames.
            render();
            lookCloser(QString::fromLatin1(section));
        }
        // Made taller and short again, the duplicates still show their review gate at the list's top.
        presenter().select("duplicates");
        window->resize(1600, 1000);
        render();
        window->resize(variant.size);
        render();
        expectTheGateAtTheListsTop(*window, variant.name());
    }
    // Read from its top, the list stays there as the gate wraps anew in each language and text size.
    open({{1024, 700}, "extraLarge", false, "en"});
    presenter().select("duplicates");
    render();
    bool larger = false;
    for (const char* language : {"ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de", "en"}) {
        presenter().setLanguage(language);
        presenter().setTextScale(larger ? "extraLarge" : "large");
        larger = !larger;
        render();
        expectTheGateAtTheListsTop(*window, QStringLiteral("switched to %1").arg(language));
    }
    expectNoFaults();
}

// Names as real homes hold them: Arabic, Hebrew with brackets, emoji sequences and a flag, a newline and a
// tab. The largest cache, the first name of each run, is right-to-left.
const char* const cachesInEveryScript[] = {"גיבוי (ישן) של התמונות",
                                           "صورة العطلة",
                                           "line1\nline2-cache",
                                           "👨‍👩‍👧‍👦 family 🇮🇱 cache",
                                           "tab\tcache",
                                           "render-1024x700-preview"};

// Names that differ only by what is hard to see: an invisible format character, bytes that are no character
// beside the text that spells them, marks so close that a cut lands in one; and a Devanagari name.
const char* const namesDrawnApart[] = {"\u200FRLM-start-cache",
                                       "RLM-start-cache",
                                       "zwsp\u200Bname",
                                       "zwspname",
                                       "bytes-\xFF\xFE-cache",
                                       "bytes-\\xFF\\xFE-cache",
                                       "marks-\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t-end",
                                       "हिन्दी कैश फ़ोल्डर"};

// Each language at the smaller size, the schemes in turn; with KORVANE_LAYOUT_MATRIX=all, the whole matrix;
// in checked builds, which run many times slower, two that stand for the rest.
std::vector<Variant> eightLanguages() {
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") == QStringLiteral("all"))
        return wholeMatrix();
#ifdef __SANITIZE_ADDRESS__
    return {{{1024, 700}, "extraLarge", false, "fr"}, {{1240, 820}, "large", true, "ja"}};
#else
    std::vector<Variant> all;
    bool dark = false;
    for (const char* language : {"en", "ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de"}) {
        all.push_back({{1024, 700}, "extraLarge", dark, language});
        dark = !dark;
    }
    return all;
#endif
}

// Every page that shows a name, with names in every script and with every character: the review, the insight
// sections, the ignore list, the home's recent activity, the history, and a restore that could not put one
// back.
TEST_F(RealNamesTest, NamesInEveryScriptAndWithEveryCharacter) {
    std::int64_t bytes = 9'000'000;
    for (const char* name : cachesInEveryScript) {
        home.file(std::string(".cache/") + name + "/entry", bytes);
        bytes = bytes * 2 / 3;
    }
    for (const char* name : {"line1\nA", "line1\nB"})
        home.file(std::string(".cache/") + name + "/entry", 5000);
    for (const char* name : namesDrawnApart)
        home.file(std::string(".cache/") + name + "/entry", 6000);
    constexpr std::int64_t mebibyte = 1 << 20;
    bigFile("Videos/صورة العطلة 2024.mkv", 130 * mebibyte);
    bigFile("Downloads/two-line\nname.iso", 110 * mebibyte);
    home.file("Downloads/חוזה שכירות 2024 חתום (1).pdf", 20000);
    home.file("Downloads/tab\tseparated.tar", 30000);
    home.file("Downloads/ملف التثبيت 3.2.deb", 40000);
    home.file("Downloads/🇮🇱-setup.sh", 300);
    sparseCopies({"Pictures/👨‍👩‍👧‍👦 family album.jpg",
                  "Downloads/👨‍👩‍👧‍👦 family album (1).jpg"},
                 24 * mebibyte);
    onboardedAndInsightScanned();
    scan();
    for (const char* name : {"line1\nA", "line1\nB"}) {
        const auto& candidates = model().report().candidates;
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const CleanupCandidate& c) {
            return c.url.lastPathComponent() == name;
        });
        ASSERT_NE(found, candidates.end()) << name;
        model().ignoreCandidates(*found);
    }
    const auto walk = [&](const char* state) {
        for (const Variant& variant : eightLanguages()) {
            open(variant);
            if (std::string_view(state) == "found") {
                presenter().select("cleanup");
                lookCloser(QStringLiteral("cleanup"));
                for (const char* section : {"largeFiles", "downloads", "duplicates", "security"}) {
                    presenter().select(section);
                    render();
                    lookCloser(QString::fromLatin1(section));
                }
                presenter().select("settings");
                render();
                visit(window->contentItem(), [&](QQuickItem* item) {
                    if (item->isVisible() && item->property("expanded").isValid())
                        item->setProperty("expanded", true);
                });
                lookCloser(QStringLiteral("settings"));
                lookAtFirst("IgnoredItemRow_QMLTYPE", QStringLiteral("settings at the ignore list"));
            } else {
                // The result page of a restore that could not put an item back, in a language other than the
                // one the restore ran in: its names, its way on in sight, and one banner, in the language
                // shown.
                presenter().select("cleanup");
                render();
                lookCloser(QStringLiteral("cleanup restored"));
                const QString now = KorvaneCopy(presenter().appLanguage()).restorePartialFailureMessage();
                QStringList banners;
                visit(window->contentItem(), [&](QQuickItem* item) {
                    if (!item->isVisible() || !item->inherits("QQuickText") || !opaque(item))
                        return;
                    const QString text = item->property("text").toString();
                    for (const AppLanguage language : allCases<AppLanguage>())
                        if (text.contains(KorvaneCopy(language).restorePartialFailureMessage()))
                            banners.append(text);
                });
                if (banners != QStringList{now})
                    faults.append(variant.name() + QStringLiteral(" cleanup restored: the banners read \"") +
                                  banners.join(QStringLiteral("\", \"")) + QStringLiteral("\", not \"") +
                                  now + u'"');
                for (const char* section : {"dashboard", "restoreHistory"}) {
                    presenter().select(section);
                    render();
                    lookCloser(QString::fromLatin1(section) + u' ' + QString::fromLatin1(state));
                }
            }
        }
    };
    walk("found");
    // Moved to the Trash, and one of them gone from it before the restore: the restore names what it could
    // not put back.
    moveEverythingToTheTrash();
    ASSERT_TRUE(model().lastCleanResult());
    for (const std::string& trashed : trashed())
        if (trashed.starts_with("صورة"))
            home.remove(".local/share/Trash/files/" + trashed);
    presenter().restoreLastCleanResult();
    settle();
    ASSERT_TRUE(model().lastRestoreResult());
    walk("restored");
    expectNoFaults();
}

// The memory's relief list and the scan's "Visiting" line, with the same names.
TEST_F(RealNamesTest, TheReliefListAndTheVisitingLineWithNamesInEveryScript) {
    QVariantList rows;
    QStringList names;
    for (const char* name : cachesInEveryScript)
        names.append(QString::fromUtf8(name));
    for (const char* name : namesDrawnApart)
        names.append(QString::fromStdString(nameText(name)));
    for (const char* name : cachesInEveryScript)
        rows.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(name)},
                                {QStringLiteral("subtitle"), QStringLiteral("/usr/bin/app · PID 4242")},
                                {QStringLiteral("selected"), false},
                                {QStringLiteral("actionable"), true},
                                {QStringLiteral("share"), QStringLiteral("12%")},
                                {QStringLiteral("shareLabel"), QStringLiteral("12% of memory")}});
    for (const Variant& variant : eightLanguages()) {
        presenter().setLanguage(variant.language);
        presenter().setAppearanceMode(variant.dark ? "dark" : "light");
        presenter().setTextScale(variant.scale);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Window
            import Korvane.Design
            import Korvane.Views
            Window {
                property var rows
                property var names
                width: 1260; height: 760
                color: Theme.palette.background
                Column {
                    x: 16; y: 16; width: 600; spacing: 6
                    Repeater {
                        model: rows
                        ReliefCandidateRow { required property var modelData; width: 600; row: modelData }
                    }
                }
                Column {
                    x: 640; y: 16; width: 600; spacing: 6
                    Repeater {
                        model: names
                        NameText { required property var modelData; width: 600; name: "~/.cache/" + modelData; size: 11.5; mono: true }
                    }
                    // Paths over lines, cut narrower than the longest name.
                    Repeater {
                        model: names
                        PathText { required property var modelData; width: 260; path: "~/.cache/" + modelData + "/entry"; size: 11.5; mono: true }
                    }
                    // In the interface font, and outside the home, where a path can start with a right-to-left
                    // name: it still keeps to the left, and its x between digits stays an x.
                    Repeater {
                        model: names
                        PathText { required property var modelData; width: 260; path: "/" + modelData + "/entry"; size: 12.5 }
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/relief.qml")));
        ASSERT_NO_FATAL_FAILURE(
            showWindow(component, {{QStringLiteral("rows"), rows}, {QStringLiteral("names"), names}}));
        variant_ = variant;
        lookCloser(QStringLiteral("relief list"));
        closeWindow();
    }
    expectNoFaults();
}

// The System Pulse and the tray's popover, with the disk nearly full, the memory pressed and the heat
// unknown.
TEST_F(RealNamesTest, TheSystemPulseAndTheTrayPopoverInEveryLanguage) {
    onboarded();
    const auto tray = trayShowing(pressedMachine());
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        presenter().select("system");
        lookCloser(QStringLiteral("system"));
    }
    // The popover's size is its own: only its words, scale and scheme vary.
    for (const Variant& variant : eachLanguage()) {
        closeWindow();
        variant_ = variant;
        presenter().setLanguage(variant.language);
        presenter().setAppearanceMode(variant.dark ? "dark" : "light");
        presenter().setTextScale(variant.scale);
        KorvaneMenuBarStatusPresenter status(*tray, {}, {});
        ASSERT_NO_FATAL_FAILURE(showPopover(status));
        lookCloser(QStringLiteral("tray popover"));
        closeWindow();
    }
    expectNoFaults();
}

// The review with the names that real caches have, every row ticked and none: a name too long for its row is
// shortened and kept whole for a screen reader, and the size, the pill and the buttons stand whole beside it.
TEST_F(LayoutMatrixTest, TheReviewOfLongNamesTickedAndNot) {
    longNamedCaches();
    onboarded();
    scan();
    ASSERT_EQ(model().report().candidates.size(), 6U);
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        model().selection().selectAllCandidates();
        lookAt("cleanup");
        model().selection().clearSelection();
        look(QStringLiteral("cleanup with nothing ticked"));
        lookAt("reviewEvidence");
        presenter().select("cleanup");
        render();
        int shortened = 0;
        visit(window->contentItem(), [&](QQuickItem* name) {
            if (!name->isVisible() || !name->property("truncated").toBool() ||
                !name->property("text").toString().startsWith(QStringLiteral("com.example")))
                return;
            ++shortened;
            QQuickItem* row = name;
            while (row && !row->inherits("QQuickCheckBox") && !row->inherits("QQuickAbstractButton"))
                row = row->parentItem();
            ASSERT_TRUE(row);
            QString heard;
            for (const QObject* child : row->children())
                if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
                    heard = child->property("name").toString();
            EXPECT_TRUE(heard.contains(name->property("text").toString()))
                << variant.name().toStdString() << ": " << heard.toStdString();
        });
        // The row at the largest text is narrower than the longest name.
        if (std::string_view(variant.scale) == "extraLarge") {
            EXPECT_GT(shortened, 0) << variant.name().toStdString();
        }
    }
    // A closer scan: every row has its pill beside the name.
    closeWindow();
    presenter_.reset();
    defaults->set("korvane.macScanMode", "aggressive");
    scan();
    ASSERT_GT(model().report().candidates.size(), 6U);
    for (const Variant& variant : everyLanguage()) {
        open(variant);
        lookAt("cleanup");
        model().selection().clearSelection();
        look(QStringLiteral("cleanup of a closer scan with nothing ticked"));
    }
    expectNoFaults();
}

// A layout follows from the window, the language and the text size alone: not from a size the window had
// before, nor from what a launch happened to make first.
TEST_F(LayoutMatrixTest, OneLayoutForOneWindowLanguageAndTextSize) {
    longNamedCaches();
    onboarded();
    const auto differences = [](const QStringList& now, const QStringList& before) {
        QStringList different;
        for (const QString& placed : now)
            if (!before.contains(placed))
                different.append(placed);
        for (const QString& placed : before)
            if (!now.contains(placed))
                different.append(QStringLiteral("was ") + placed);
        return different.mid(0, 8).join(QStringLiteral("; "));
    };
    for (const char* language : {"fr", "de"}) {
        for (const Variant variant : {Variant{{1024, 700}, "extraLarge", false, language},
                                      Variant{{1240, 820}, "large", true, language},
                                      Variant{{1240, 820}, "extraLarge", false, language}}) {
            std::map<int, QStringList> first;
            for (int launch = 0; launch < 3; ++launch) {
                closeWindow();
                presenter_.reset();
                engine.clearComponentCache();
                defaults->set("korvane.language", language);
                scan();
                open(variant);
                presenter().select("cleanup");
                for (const bool ticked : {false, true}) {
                    if (ticked)
                        model().selection().selectAllCandidates();
                    else
                        model().selection().clearSelection();
                    render();
                    const QString place = variant.name() + (ticked ? " ticked" : " unticked");
                    record(place + QStringLiteral(": "), LayoutCheck(window.get()).faults());
                    const QStringList now = LayoutCheck::arrangement(window.get());
                    if (launch == 0)
                        first[ticked] = now;
                    else if (now != first[ticked])
                        faults.append(place + QStringLiteral(" differs in launch %1: ").arg(launch + 1) +
                                      differences(now, first[ticked]));
                    if (launch > 0)
                        continue;
                    // Wider, and to the other size of the matrix, as a launch that opens at the window's
                    // first size and is then given its own.
                    for (const QSize away :
                         {QSize(1600, 1000), QSize(variant.size.width() == 1024 ? 1240 : 1024,
                                                   variant.size.width() == 1024 ? 820 : 700)}) {
                        window->resize(away);
                        render();
                        window->resize(variant.size);
                        render();
                        const QStringList back = LayoutCheck::arrangement(window.get());
                        if (back != now)
                            faults.append(place +
                                          QStringLiteral(" differs after a resize to %1×%2 and back: ")
                                              .arg(away.width())
                                              .arg(away.height()) +
                                          differences(back, now));
                    }
                }
            }
        }
    }
    expectNoFaults();
}

// The check itself, on a button that holds its label to one line's height and on one that lets it grow: a
// label that wraps is taller than the first, and whole inside the second.
TEST_F(LayoutMatrixTest, ALabelTallerThanItsButton) {
    presenter().setTextScale("extraLarge");
    for (const auto& [height, faulty] :
         {std::pair{"implicitHeight: 36", true}, std::pair{"oneLineHeight: 36", false}}) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Window
            import Korvane.Design
            Window {
                width: 400; height: 300
                KButton { x: 20; y: 20; width: 150; %1; symbol: "circle"; text: "Sélectionner les visibles" }
            })")
                              .arg(QString::fromLatin1(height))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/button.qml")));
        ASSERT_NO_FATAL_FAILURE(showWindow(component));
        render();
        const QStringList found = LayoutCheck(window.get()).faults();
        EXPECT_EQ(found.filter(QStringLiteral("high in its button")).size(), faulty ? 1 : 0)
            << height << ": " << found.join(u'\n').toStdString();
        closeWindow();
    }
}

bool isHeadingItem(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
            return child->property("role").toInt() == QAccessible::Heading;
    return false;
}

/// What stands first on the page as it opens: its first heading, else, where it has none, its first text.
/// Where it does not show whole inside every area that scrolls around it and the window, says where it is.
QString firstHeadingOutOfView(QQuickWindow& window, QQuickItem* root) {
    QQuickItem* first = nullptr;
    qreal firstTop = std::numeric_limits<qreal>::max();
    for (const bool headings : {true, false}) {
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
            if (item->width() > 0 && item->height() > 0 && (headings ? isHeadingItem(item) : text)) {
                // Where it stands with every area around it at its top.
                qreal top = item->mapToItem(root, QPointF(0, 0)).y();
                for (QQuickItem* above = item->parentItem(); above && above != root;
                     above = above->parentItem())
                    if (above->inherits("QQuickFlickable"))
                        top += above->property("contentY").toReal() - above->property("originY").toReal() +
                               above->property("topMargin").toReal();
                if (top < firstTop - 0.5) {
                    first = item;
                    firstTop = top;
                }
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(root);
        if (first)
            break;
    }
    if (!first)
        return QStringLiteral("no heading or text");
    QString name = first->property("text").toString();
    for (const QObject* child : first->children())
        if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached" &&
            !child->property("name").toString().isEmpty())
            name = child->property("name").toString();
    name = name.left(40);
    for (QQuickItem* above = first->parentItem(); above; above = above->parentItem()) {
        if (!above->inherits("QQuickFlickable"))
            continue;
        const QRectF place = first->mapRectToItem(above, first->boundingRect());
        if (place.top() < -0.5 || place.bottom() > above->height() + 0.5)
            return QStringLiteral("\"%1\" stands at %2 to %3 in an area %4 high")
                .arg(name)
                .arg(place.top())
                .arg(place.bottom())
                .arg(above->height());
    }
    const QRectF place = first->mapRectToScene(first->boundingRect());
    if (place.top() < -0.5 || place.bottom() > window.height() + 0.5)
        return QStringLiteral("\"%1\" stands at %2 in the window").arg(name).arg(place.top());
    return {};
}

// Each page opens where it begins, with its first heading in view and every area that scrolls at its top: as
// the launch shows it, as each page is first gone to, and as one is gone back to, and the tray popover as it
// opens. The focus that a page takes as
// it comes once scrolled it to its last control. One size to a test, in all eight languages.
struct PageOpeningTest : LayoutMatrixTest {
    void openEachPage(const QSize size, const char* scale);
};

void PageOpeningTest::openEachPage(const QSize size, const char* scale) {
    userFiles();
    // A duplicate group, whose list stands under the page's header with the review gate at its head.
    sparseCopies({"Pictures/Lisbon 2023.jpg", "Downloads/Lisbon 2023 (1).jpg"}, 24 << 20);
    onboarded();
    SystemResourceSnapshot system;
    system.physicalMemoryBytes = 16ULL << 30;
    system.usedMemoryBytes = 6ULL << 30;
    const auto tray = trayShowing(system);
    const auto focusName = [&] {
        const QQuickItem* focused = window->activeFocusItem();
        if (!focused)
            return QStringLiteral("nothing");
        QString name = focused->property("text").toString();
        for (const QObject* child : focused->children())
            if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
                name = child->property("name").toString();
        return QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(focused->metaObject()->className()), name);
    };
    const auto check = [&](QQuickItem* root, const QString& where) {
        render();
        // The landing's focus, and the window's look to bring it into view, a moment later.
        QTest::qWait(250);
        shoot(QStringLiteral("opened ") + where);
        const QString fault = firstHeadingOutOfView(*window, root);
        if (!fault.isEmpty())
            faults.append(variant_.name() + u' ' + where +
                          QStringLiteral(": the first heading is out of view: ") + fault +
                          QStringLiteral(", the focus on %1").arg(focusName()));
        // Every area that scrolls opens at its top too: a list under the page's own header among them.
        visit(root, [&](QQuickItem* item) {
            if (!item->isVisible() || !item->inherits("QQuickFlickable") ||
                item->property("contentHeight").toReal() <= item->height() + 1)
                return;
            const qreal down = item->property("contentY").toReal() - item->property("originY").toReal();
            if (down > 1)
                faults.append(variant_.name() + u' ' + where +
                              QStringLiteral(": an area %1 px high opens %2 px down from its top")
                                  .arg(qRound(item->height()))
                                  .arg(qRound(down)));
        });
    };
    std::vector<Variant> variants;
    for (const char* language : {"en", "ko", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de"})
        variants.push_back({size, scale, false, language});
#ifdef __SANITIZE_ADDRESS__
    // Checked builds run many times slower: two languages that stand for the rest.
    if (qEnvironmentVariable("KORVANE_LAYOUT_MATRIX") != QStringLiteral("all"))
        variants = {{size, scale, false, "en"}, {size, scale, false, "de"}};
#endif
    bool scanned = false;
    for (const Variant& variant : variants) {
        {
            open(variant);
            QQuickItem* router = nullptr;
            visit(window->contentItem(), [&](QQuickItem* item) {
                if (!router && QByteArray(item->metaObject()->className()).startsWith("ContentRouter"))
                    router = item;
            });
            ASSERT_TRUE(router);
            check(router, QStringLiteral("home at launch"));
            if (!scanned) {
                presenter().startInsightsScan();
                settle();
                scanned = true;
            }
            for (const char* section :
                 {"heatmap", "largeFiles", "downloads", "duplicates", "security", "settings"}) {
                presenter().select(section);
                check(router, QString::fromUtf8(section));
            }
            presenter().select("dashboard");
            check(router, QStringLiteral("home again"));
            closeWindow();

            KorvaneMenuBarStatusPresenter status(*tray, {}, {});
            ASSERT_NO_FATAL_FAILURE(showPopover(status));
            check(window->contentItem(), QStringLiteral("tray popover"));
            closeWindow();
        }
    }
    expectNoFaults();
}

TEST_F(PageOpeningTest, EachPageOpensWithItsFirstHeadingInViewAtTheSmallerSize) {
    openEachPage({1024, 700}, "extraLarge");
}

TEST_F(PageOpeningTest, EachPageOpensWithItsFirstHeadingInViewAtTheLargerSize) {
    openEachPage({1240, 820}, "large");
}

// PageUp, PageDown, Home and End scroll the page where the focused control leaves them, as on every other
// desktop page; they once did nothing.
TEST_F(LayoutMatrixTest, ThePageKeysScrollThePage) {
    onboarded();
    open({{1024, 700}, "extraLarge", false, "en"});
    presenter().select("settings");
    render();
    QTest::qWait(250);
    QQuickItem* page = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (!page && item->isVisible() && item->inherits("QQuickFlickable") &&
            QByteArray(item->metaObject()->className()).startsWith("SettingsPage"))
            page = item;
    });
    ASSERT_TRUE(page);
    const auto contentY = [&] { return page->property("contentY").toReal(); };
    const qreal end = page->property("contentHeight").toReal() - page->height();
    ASSERT_GT(end, page->height());
    ASSERT_TRUE(window->activeFocusItem());
    ASSERT_DOUBLE_EQ(contentY(), 0);
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_GT(contentY(), page->height() / 2);
    QTest::keyClick(window.get(), Qt::Key_End);
    EXPECT_NEAR(contentY(), end, 1);
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    EXPECT_LT(contentY(), end - page->height() / 2);
    QTest::keyClick(window.get(), Qt::Key_Home);
    EXPECT_NEAR(contentY(), 0, 1);
    expectNoFaults();
}

// A tip shown over a page that scrolls, as a shortened name's is, lets the wheel through to the page: it once
// swallowed every turn until the pointer moved.
TEST_F(LayoutMatrixTest, AToolTipNeverStandsBetweenThePointerAndTheWheel) {
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Korvane.Design
        Window {
            width: 400; height: 300
            Flickable {
                objectName: "area"
                anchors.fill: parent
                contentHeight: 2000
                Rectangle {
                    y: 20; width: 200; height: 20
                    KToolTip { objectName: "tip"; delay: 0; visible: true; text: "a-shortened-name-in-full.tar.gz" }
                }
            }
        })",
                      QUrl(QStringLiteral("qrc:/tip-test.qml")));
    ASSERT_NO_FATAL_FAILURE(showWindow(component));
    QObject* tip = window->findChild<QObject*>(QStringLiteral("tip"));
    QQuickItem* area = window->findChild<QQuickItem*>(QStringLiteral("area"));
    ASSERT_TRUE(tip && area);
    ASSERT_TRUE(eventually([&] { return tip->property("opened").toBool(); }));
    auto* background = tip->property("background").value<QQuickItem*>();
    ASSERT_TRUE(background);
    const QPointF at = background->mapToScene(QPointF(background->width() / 2, background->height() / 2));
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &event);
    EXPECT_TRUE(eventually([&] { return area->property("contentY").toReal() > 0; }));
}

// Every page at both sizes, each control that Tab reaches focused in turn, then Home, End, PageUp and
// PageDown: the focus stays in the window, whole in every area that scrolls around it, and in a list it goes
// to the first row, the last, or on, and PageUp comes back to where PageDown came from. A page once scrolled
// away from its focused control, and PageUp once stopped short of a group's heading.
struct PageKeysFocusTest : LayoutMatrixTest {
    void eachKeyOnEachPage(QSize size, const char* scale, std::initializer_list<const char*> sections,
                           bool grouped);

    // A list that takes its rows' keys, and the place of a control in it.
    struct Place {
        QQuickItem* view = nullptr;
        int row = -1;
        int column = 0;
    };

    static bool takesTab(const QQuickItem* item) {
        return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
    }

    static bool lazy(const QQuickItem* view) { return view->inherits("QQuickItemView"); }

    static QQuickItem* content(QQuickItem* view) {
        return lazy(view) ? view->property("contentItem").value<QQuickItem*>() : view;
    }

    static QList<QQuickItem*> positionedRows(QQuickItem* view) {
        QList<QQuickItem*> rows;
        for (QQuickItem* child : view->childItems())
            if (child->isVisible() && !child->inherits("QQuickRepeater"))
                rows.append(child);
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return rows;
    }

    static QQuickItem* rowItem(QQuickItem* view, int index) {
        if (!lazy(view)) {
            const auto rows = positionedRows(view);
            return index >= 0 && index < rows.size() ? rows.at(index) : nullptr;
        }
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }

    static int rowCount(QQuickItem* view) {
        return lazy(view) ? view->property("count").toInt() : static_cast<int>(positionedRows(view).size());
    }

    // A row's controls in the order that Tab meets them.
    static QList<QQuickItem*> controls(QQuickItem* row) {
        QList<QQuickItem*> found;
        visit(row, [&](QQuickItem* item) {
            if (takesTab(item))
                found.append(item);
        });
        return found;
    }

    QList<QQuickItem*> lists() const {
        QList<QQuickItem*> views;
        visit(window->contentItem(), [&](QQuickItem* item) {
            for (QObject* child : item->children())
                if (child->inherits("korvane::RowKeys"))
                    if (auto* view = child->property("view").value<QQuickItem*>(); view && view->isVisible())
                        views.append(view);
        });
        return views;
    }

    Place placeOf(QQuickItem* item) const {
        for (QQuickItem* view : lists()) {
            QQuickItem* rows = content(view);
            for (QQuickItem* above = item; above; above = above->parentItem()) {
                if (above->parentItem() != rows)
                    continue;
                int index = -1;
                if (lazy(view))
                    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                                              Q_ARG(qreal, above->x() + above->width() / 2),
                                              Q_ARG(qreal, above->y() + above->height() / 2));
                else
                    index = static_cast<int>(positionedRows(view).indexOf(above));
                return {view, index, static_cast<int>(std::max<qsizetype>(0, controls(above).indexOf(item)))};
            }
        }
        return {};
    }

    // Whether a made row before `row` (after it, for `by` 1) has a control.
    static bool controlledRowPast(QQuickItem* view, int row, int by) {
        for (int index = row + by; index >= 0 && index < rowCount(view); index += by)
            if (QQuickItem* made = rowItem(view, index); made && !controls(made).isEmpty())
                return true;
        return false;
    }

    // The control again, made and in view: a list may have let go of its row's item.
    QQuickItem* again(QPointer<QQuickItem> control, const Place& place) const {
        if (!place.view)
            return control;
        if (lazy(place.view))
            QMetaObject::invokeMethod(place.view, "positionViewAtIndex", Q_ARG(int, place.row),
                                      Q_ARG(int, 4));
        QQuickItem* row = rowItem(place.view, place.row);
        if (!row)
            return nullptr;
        const auto found = controls(row);
        return place.column < found.size() ? found.at(place.column) : nullptr;
    }

    // Why the focus is not where the eye is, or nothing.
    QString outOfView() const {
        QQuickItem* focus = window->activeFocusItem();
        if (!focus || focus == window->contentItem())
            return QStringLiteral("no control has the focus");
        const QRectF place = focus->mapRectToScene(focus->boundingRect());
        if (place.top() < -0.5 || place.bottom() > window->height() + 0.5 || place.left() < -0.5 ||
            place.right() > window->width() + 0.5)
            return QStringLiteral("the focus is at y %1 in a window %2 high")
                .arg(place.top())
                .arg(window->height());
        for (QQuickItem* above = focus->parentItem(); above; above = above->parentItem()) {
            if (!above->inherits("QQuickFlickable") || !above->isVisible())
                continue;
            const QRectF in = focus->mapRectToItem(above, focus->boundingRect());
            if (in.top() < -0.5 || in.bottom() > above->height() + 0.5)
                return QStringLiteral("the focus is at y %1 in an area %2 high")
                    .arg(in.top())
                    .arg(above->height());
        }
        return {};
    }

    static QString nameOf(const QQuickItem* item) {
        if (!item)
            return QStringLiteral("nothing");
        QString name = item->property("text").toString();
        for (const QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
                name = child->property("name").toString();
        return QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(item->metaObject()->className()), name);
    }

    void press(Qt::Key key) {
        watch.beat();
        QTest::keyClick(window.get(), key);
        QCoreApplication::processEvents();
    }

    /// How many of the page's controls stood in a list: those under `root`, or under the window's page.
    int checkKeys(const QString& where, QQuickItem* root = nullptr);
};

int PageKeysFocusTest::checkKeys(const QString& where, QQuickItem* root) {
    QQuickItem* router = root;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (!router && QByteArray(item->metaObject()->className()).startsWith("ContentRouter"))
            router = item;
    });
    EXPECT_TRUE(router);
    if (!router)
        return 0;
    // Each control of the page that Tab reaches, in its order.
    QList<QPointer<QQuickItem>> all;
    QQuickItem* const first = router->nextItemInFocusChain(true);
    int guard = 0;
    for (QQuickItem* item = first; item && ++guard < 5000; item = item->nextItemInFocusChain(true)) {
        if (item == first && guard > 1)
            break;
        bool inPage = false;
        for (QQuickItem* above = item; above && !inPage; above = above->parentItem())
            inPage = above == router;
        if (inPage && takesTab(item) && !all.contains(item))
            all.append(item);
    }
#ifdef __SANITIZE_ADDRESS__
    // Checked builds run many times slower: every fourth row of a list and its last stand for the rest.
    const auto sampled = [](int index, int count) { return index % 4 == 0 || index == count - 1; };
#else
    const auto sampled = [](int, int) { return true; };
#endif
    // A lazy list's rows stand in the window's chain in the order they were made, and only some of them.
    for (QQuickItem* view : lists()) {
        bool inPage = false;
        for (QQuickItem* above = view; above && !inPage; above = above->parentItem())
            inPage = above == router;
        for (int index = 0; inPage && index < rowCount(view); ++index)
            if (QQuickItem* row = sampled(index, rowCount(view)) ? rowItem(view, index) : nullptr)
                for (QQuickItem* control : controls(row))
                    if (!all.contains(control))
                        all.append(control);
    }
    // Where each stands, as the keys scroll a list and let go of its rows.
    QList<std::pair<QPointer<QQuickItem>, Place>> places;
    for (const QPointer<QQuickItem>& each : std::as_const(all))
        places.append({each, placeOf(each)});
    int checked = 0;
    int inLists = 0;
    for (const auto& [each, start] : std::as_const(places)) {
        watch.beat();
        QQuickItem* focused = again(each, start);
        if (!focused || !takesTab(focused))
            continue;
        focused->forceActiveFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!focused->hasActiveFocus())
            continue;
        ++checked;
        inLists += start.view ? 1 : 0;
        const QString name = nameOf(focused);
        const QList<QList<Qt::Key>> sequences = {
            {Qt::Key_Home},
            {Qt::Key_End},
            {Qt::Key_PageDown, Qt::Key_PageUp},
            {Qt::Key_PageUp, Qt::Key_PageDown},
            {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp},
            {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown}};
        for (const QList<Qt::Key>& keys : sequences) {
            QQuickItem* control = again(each, start);
            if (!control)
                break;
            control->forceActiveFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            Place from = start;
            QString pressed;
            for (qsizetype step = 0; step < keys.size(); ++step) {
                const Qt::Key key = keys.at(step);
                press(key);
                pressed += (pressed.isEmpty() ? QString() : QStringLiteral(", ")) +
                           QKeySequence(key).toString(QKeySequence::PortableText);
                const QString fault = outOfView();
                const auto report = [&](const QString& what) {
                    faults.append(QStringLiteral("%1 %2: %3 from %4 (row %5): %6, the focus on %7")
                                      .arg(variant_.name(), where, pressed, name)
                                      .arg(start.row)
                                      .arg(what, nameOf(window->activeFocusItem())));
                };
                if (!fault.isEmpty()) {
                    report(fault);
                    break;
                }
                if (!start.view)
                    continue;
                const Place now = placeOf(window->activeFocusItem());
                if (now.view != start.view) {
                    report(QStringLiteral("the focus left the list"));
                    break;
                }
                const int by = key == Qt::Key_Home || key == Qt::Key_PageUp ? -1 : 1;
                const bool whole = key == Qt::Key_Home || key == Qt::Key_End;
                if (whole && controlledRowPast(start.view, now.row, by))
                    report(QStringLiteral("on row %1, not the %2 row")
                               .arg(now.row)
                               .arg(by < 0 ? "first" : "last"));
                else if (!whole && (now.row - from.row) * by <= 0 &&
                         controlledRowPast(start.view, from.row, by))
                    report(QStringLiteral("on row %1 from row %2").arg(now.row).arg(from.row));
                else if (step > 0 && step == keys.size() - 1 && (now.row - start.row) * by < 0)
                    report(QStringLiteral("back on row %1, short of row %2").arg(now.row).arg(start.row));
                from = now;
            }
        }
    }
    EXPECT_GT(checked, 0) << where.toStdString();
    return inLists;
}

void PageKeysFocusTest::eachKeyOnEachPage(QSize size, const char* scale,
                                          std::initializer_list<const char*> sections, bool grouped) {
    for (int number = 1; number <= 72; ++number)
        home.file(QStringLiteral(".cache/app-%1/data.bin").arg(number, 2, 10, QLatin1Char('0')).toStdString(),
                  100'000 + number * 1'000);
    userFiles();
    sparseCopies({"Pictures/Lisbon 2023.jpg", "Downloads/Lisbon 2023 (1).jpg"}, 24 << 20);
    onboarded();
    // Twelve moved to the Trash, to be restored, and sixty to review.
    scan();
    model().selection().clearSelection();
    for (std::size_t index = 0; index < 12; ++index)
        model().selection().setCandidate(model().report().candidates.at(index), true);
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    presenter().dismissCleanupSuccess();
    scan();
    presenter().startInsightsScan();
    settle();
    open({size, scale, false, "en"});
    ASSERT_EQ(window->size(), size);
    for (const char* section : sections) {
        watch.enter(section);
        presenter().select(section);
        render();
        QTest::qWait(250);
        const int inLists = checkKeys(QString::fromUtf8(section));
        // The review's rows and the evidence's tables take their keys as lists.
        if (std::string_view(section) == "cleanup" || std::string_view(section) == "reviewEvidence") {
            EXPECT_GT(inLists, 0) << section;
        }
    }
    if (grouped) {
        // End in the language's box chose the last language.
        presenter().setLanguage("en");
        presenter().setTextScale(scale);
        // The review grouped, with a heading over each group's rows.
        model().list().setCandidateGroupingMode(CandidateListGroupingMode::category);
        presenter().select("cleanup");
        render();
        EXPECT_GT(checkKeys(QStringLiteral("cleanup grouped")), 0);
    }
    expectNoFaults();
    EXPECT_THAT(messages, IsEmpty());
}

// The evidence's tables are a list's rows: Down, End, Up and Home go to the same button of the next table,
// the last, the one before and the first, each in view. End once scrolled the page alone, and Down did
// nothing.
TEST_F(PageKeysFocusTest, TheEvidenceTablesTakeTheKeysAsRows) {
    for (int number = 1; number <= 6; ++number)
        home.file(QStringLiteral(".cache/app-%1/data.bin").arg(number).toStdString(),
                  100'000 + number * 1'000);
    home.makeOld();
    onboarded();
    scan();
    open({{1024, 700}, "extraLarge", false, "en"});
    presenter().select("reviewEvidence");
    render();
    QTest::qWait(250);
    QQuickItem* tables = nullptr;
    visit(window->contentItem(), [&](QQuickItem* item) {
        if (!tables && QByteArray(item->metaObject()->className()).startsWith("VerdictEvidenceCard"))
            visit(item, [&](QQuickItem* inner) {
                if (!tables && inner->inherits("QQuickColumn"))
                    tables = inner;
            });
    });
    ASSERT_TRUE(tables);
    ASSERT_EQ(rowCount(tables), 3);
    // The table that holds the focus, and the place of the focused button in it.
    const auto focusedTable = [&] {
        QQuickItem* focus = window->activeFocusItem();
        for (QQuickItem* above = focus; above; above = above->parentItem())
            if (above->parentItem() == tables)
                return Place{tables, static_cast<int>(positionedRows(tables).indexOf(above)),
                             static_cast<int>(controls(above).indexOf(focus))};
        return Place{};
    };
    const QList<QQuickItem*> buttons = controls(rowItem(tables, 0));
    ASSERT_EQ(buttons.size(), 3);
    buttons.at(1)->forceActiveFocus(Qt::TabFocusReason);
    for (const auto& [key, table] : std::initializer_list<std::pair<Qt::Key, int>>{
             {Qt::Key_Down, 1}, {Qt::Key_End, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}}) {
        press(key);
        const Place now = focusedTable();
        const std::string pressed = QKeySequence(key).toString().toStdString();
        EXPECT_EQ(now.view, tables) << pressed;
        EXPECT_EQ(now.row, table) << pressed;
        EXPECT_EQ(now.column, 1) << pressed;
        EXPECT_EQ(outOfView(), QString()) << pressed;
    }
}

// The tray's popover is a window of its own, with a reminder to review and, in the larger text, more than it
// shows at once: its keys keep the focus in it and in view as the window's pages do.
TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePopoverKeepsTheFocusInViewAtBothSizes) {
    onboarded();
    const auto tray = trayShowing(pressedMachine());
    for (const char* scale : {"standard", "extraLarge"}) {
        variant_ = {{360, 440}, scale, false, "en"};
        presenter().setLanguage("en");
        presenter().setTextScale(scale);
        KorvaneMenuBarStatusPresenter status(*tray, {}, {});
        ASSERT_NO_FATAL_FAILURE(showPopover(status));
        render();
        checkKeys(QStringLiteral("tray popover"), window->contentItem());
        closeWindow();
    }
    expectNoFaults();
}

// Every page of the rail and its More menu, in parts that each stay short in the checked builds: the review
// and the evidence hold most of the controls.
constexpr std::initializer_list<const char*> otherPages{
    "dashboard", "restoreHistory", "heatmap",     "largeFiles",     "duplicates", "downloads",
    "system",    "security",       "cpuAnalysis", "memoryAnalysis", "settings"};

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheReviewAtTheLargerSize) {
    eachKeyOnEachPage({1920, 1080}, "standard", {"cleanup"}, false);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheGroupedReviewAtTheLargerSize) {
    eachKeyOnEachPage({1920, 1080}, "standard", {}, true);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheEvidenceAtTheLargerSize) {
    eachKeyOnEachPage({1920, 1080}, "standard", {"reviewEvidence"}, false);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheOtherPagesAtTheLargerSize) {
    eachKeyOnEachPage({1920, 1080}, "standard", otherPages, false);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheReviewAtTheSmallerSize) {
    eachKeyOnEachPage({1024, 700}, "extraLarge", {"cleanup"}, false);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheGroupedReviewAtTheSmallerSize) {
    eachKeyOnEachPage({1024, 700}, "extraLarge", {}, true);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheEvidenceAtTheSmallerSize) {
    eachKeyOnEachPage({1024, 700}, "extraLarge", {"reviewEvidence"}, false);
}

TEST_F(PageKeysFocusTest, EveryKeyThatMovesThePageKeepsTheFocusInViewOnTheOtherPagesAtTheSmallerSize) {
    eachKeyOnEachPage({1024, 700}, "extraLarge", otherPages, false);
}

} // namespace
} // namespace korvane::testing
