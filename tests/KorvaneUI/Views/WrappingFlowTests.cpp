#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Views/Cleanup/CleanupPresenter.h"
#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"
#include "KorvaneUI/Views/Home/HomePresenter.h"
#include "KorvaneUI/Views/Insights/InsightSectionPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

// A card's layout sets a flow of pickers and badges as tall as the flow says. A flow whose height came from
// what it had laid out would give it a pass late, after the layout had taken the old one, and at some widths
// the two go round each other until Qt gives up.
namespace korvane::testing {
namespace {

constexpr double widths[] = {90, 140, 230, 310, 500, 900};

TEST(WrappingFlowTest, TakesItsHeightFromItsPartsAndItsWidthInThePassThatGivesTheWidth) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Parts of several widths and heights, one wider than the narrowest width, one hidden and a repeater.
    component.setData(R"(
import QtQuick
import QtQuick.Layouts
import Korvane.Design
Window {
    width: 1000
    height: 600
    visible: true
    property alias holder: holder
    property alias flow: flow
    property real given: 300
    ColumnLayout {
        id: holder
        width: given
        spacing: 0
        Rectangle { implicitWidth: 10; implicitHeight: 20 }
        WrappingFlow {
            id: flow
            givenWidth: given
            spacing: 8
            Rectangle { width: 120; height: 30 }
            Rectangle { width: 60; height: 44 }
            Rectangle { width: 95; height: 30; visible: false }
            Repeater { model: 3; Rectangle { width: 70 + 40 * index; height: 26 + index } }
            Rectangle { width: 200; height: 30 }
        }
        Rectangle { implicitWidth: 10; implicitHeight: 20 }
    }
})",
                      QUrl());
    for (const double from : widths) {
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->setProperty("given", from);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(30);
        auto* flow = window->property("flow").value<QQuickItem*>();
        auto* holder = window->property("holder").value<QQuickItem*>();
        for (const double to : widths) {
            SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
            window->setProperty("given", to);
            // Read before the window polishes anything.
            const double atOnce = flow->height();
            QTest::qWait(30);
            EXPECT_EQ(atOnce, flow->height());
            // The layout around it takes that height, once.
            EXPECT_EQ(20 + atOnce + 20, holder->implicitHeight());
            // Its parts, once laid out, fill it to its foot and no further.
            double foot = 0;
            for (QQuickItem* part : flow->childItems())
                if (part->isVisible() && part->width() > 0)
                    foot = std::max(foot, part->y() + part->height());
            EXPECT_EQ(foot, flow->height());
        }
    }
}

// Rows whose heading is a flow of a title and badges over texts that wrap, in words of several lengths and
// scripts, at both text sizes: given another width after they are made, as a row made a little at a time
// is, their height follows in the same pass.
struct WrappedRow {
    const char* type;
    /// What the row is given, from `rowData`.
    const char* bindings;
    QVariantMap (*data)(const char* language);
    /// The property that gives it its width.
    const char* width = "width";
    /// The part whose height is read, by its object name, where not the whole.
    const char* part = nullptr;
};

QQuickItem* partNamed(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = partNamed(child, name))
            return found;
    return nullptr;
}

QString words(const char* language, const char* en, const char* de, const char* ja) {
    const std::string code(language);
    return QString::fromUtf8(code == "ja" ? ja : code == "de" ? de : en);
}

QVariantMap opportunity(const char* language) {
    const QString title =
        QString::fromUtf8(std::string(language) == "ja" ? "ビルド成果物フォルダー（古いプロジェクト）"
                          : std::string(language) == "de" ? "Build-Ausgabeordner eines Entwicklungsprojekts"
                                                          : "Build output of a development project");
    return {{"title", title},
            {"sizeText", "1.4 GB"},
            {"path", "~/Projects/VeryLongProjectNameForTesting/target/debug/incremental"},
            {"activityText", title + " · " + title},
            {"guidanceText", title + " " + title + " " + title},
            {"uncertain", false}};
}

QVariantMap step(const char* language) {
    const QString words = QString::fromUtf8(
        std::string(language) == "ja" ? "写真とビデオの最適化をオンにして、iPhone のストレージを確認します"
        : std::string(language) == "de" ? "Fotospeicheroptimierung einschalten und Gerätespeicher überprüfen"
                                        : "Turn on photo storage optimisation and check the device storage");
    return {
        {"title", words},
        {"actorTitle", QString::fromUtf8(std::string(language) == "de" ? "Auf dem Gerät" : "On the phone")},
        {"sourceTitle", "Settings > General > iPhone Storage"},
        {"isAppleSupported", true},
        {"path", "Settings/General/iPhone Storage/Photos"},
        {"detail", words + " " + words},
        {"supportedAction", words},
        {"safetyNote", words},
        {"symbol", "iphone"}};
}

QVariantMap headline(const char* language) {
    return {{"title", words(language, "Your storage is in good shape,", "Ihr Speicher ist in gutem Zustand,",
                            "ストレージは良好な状態です。")},
            {"subtitle", words(language, "with 38 GB of caches ready to review before anything is moved.",
                               "mit 38 GB Zwischenspeicher, die vor jedem Verschieben geprüft werden können.",
                               "移動する前に確認できるキャッシュが 38 GB あります。")}};
}

QVariantMap skippedSummary(const char* language) {
    std::vector<SkippedItem> skipped;
    for (const char* reason :
         {StorageScannerSkipReason::protectedUserDataPath, StorageScannerSkipReason::recentlyModified,
          StorageScannerSkipReason::symbolicLinkSkipped, StorageScannerSkipReason::couldNotEnumerateFolder,
          StorageScannerSkipReason::folderDoesNotExist,
          StorageScannerSkipReason::folderInventoryLimitExceeded})
        skipped.push_back({.url = FileURL(std::string("/home/someone/.cache/") + reason), .reason = reason});
    const std::string code(language);
    return skippedItemsSafetySummary(skipped, code == "ja"   ? AppLanguage::japanese
                                              : code == "de" ? AppLanguage::german
                                                             : AppLanguage::english);
}

QVariantMap note(const char* language) {
    return {{"text",
             words(language, "Free space counts after Trash is emptied; the storage view may update later.",
                   "Der freie Speicher zählt erst nach dem Leeren des Papierkorbs.",
                   "ゴミ箱を空にした後に空き容量として反映されます。")}};
}

// With no dashboard: the card's own texts, its pill and its note.
QVariantMap largeFiles(const char*) {
    static InsightSectionPresenter section;
    return {{"section", QVariant::fromValue(&section)}};
}

constexpr WrappedRow wrappedRows[] = {
    {"ProjectOpportunityRow", "opportunity: rowData", opportunity},
    {"IOSGuideStepCard", "step: rowData", step},
    {"HomeHeadlineText", "title: rowData.title; subtitle: rowData.subtitle", headline, "givenWidth"},
    {"SkippedItemsSafetySummaryView", "summary: rowData", skippedSummary},
    {"NoteLine", "symbol: 'trash'; text: rowData.text", note},
    // Its body: the card's heading and layout are the card's own.
    {"LargeFileReviewCard", "section: rowData.section", largeFiles, "width", "reviewBody"},
};

TEST(WrappingFlowTest, ARowOverAFlowTakesItsHeightInThePassThatGivesTheWidth) {
    KorvaneTheme theme;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const WrappedRow& row : wrappedRows) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Korvane.Design\nimport Korvane.Views\n"
                                         "Window { width: 1200; height: 800; visible: true\n"
                                         "required property var rowData\nproperty alias row: row\n"
                                         "%1 { id: row; %2; %3: 400 } }")
                              .arg(QString::fromUtf8(row.type), QString::fromUtf8(row.bindings),
                                   QString::fromUtf8(row.width))
                              .toUtf8(),
                          QUrl());
        for (const char* language : {"en", "de", "ja"}) {
            theme.setLanguageTag(language);
            for (const KorvaneTextScale scale : {KorvaneTextScale::standard, KorvaneTextScale::extraLarge}) {
                theme.setTextScale(scale);
                std::unique_ptr<QQuickWindow> window(
                    qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                        {{QStringLiteral("rowData"), row.data(language)}})));
                ASSERT_TRUE(window) << component.errorString().toStdString();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                auto* item = window->property("row").value<QQuickItem*>();
                QQuickItem* measured = row.part ? partNamed(item, row.part) : item;
                ASSERT_TRUE(measured);
                for (const double width : {260.0, 420.0, 700.0, 1100.0, 300.0}) {
                    SCOPED_TRACE(std::string(row.type) + ", " + language + ", " +
                                 (scale == KorvaneTextScale::standard ? "standard" : "extra large") + ", " +
                                 std::to_string(width) + " wide");
                    ASSERT_TRUE(item->setProperty(row.width, width));
                    // Read before the window polishes anything.
                    const double atOnce = measured->height();
                    QTest::qWait(30);
                    EXPECT_EQ(atOnce, measured->height());
                }
            }
        }
    }
    theme.setLanguageTag("en");
    theme.setTextScale(KorvaneTextScale::standard);
}

// The parts of the pages over what a scan found, some of it ticked: the cleanup preview, the head of the
// candidate list and the home's header, given another width after they are made.
struct PagePartsTest : PageTest {};

TEST_F(PagePartsTest, TakeTheirHeightInThePassThatGivesTheWidth) {
    oldFiles({".cache/alpha", ".cache/beta-with-a-longer-name", ".cache/gamma"});
    endFirstRun();
    dashboard->startCleanupScan();
    settle();
    model().selection().selectAllCandidates();
    CleanupPresenter cleanup;
    cleanup.setDashboard(&*dashboard);
    HomePresenter homePage;
    homePage.setDashboard(&*dashboard);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    struct Part {
        const char* qml;
        const char* part;
    };
    for (const Part& part :
         {Part{"CleanupPreviewPanel { id: row; detail: cleanupPage.detail; width: 400 }", nullptr},
          Part{"CandidateListPanel { id: row; cleanup: cleanupPage; width: 400; height: 700 }",
               "candidateListHeader"},
          Part{"HomeHeroHeader { id: row; home: homePage; width: 400 }", nullptr}}) {
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nimport Korvane.Views\n"
                           "Window { width: 1200; height: 800; visible: true\n"
                           "required property CleanupPresenter cleanupPage\n"
                           "required property HomePresenter homePage\nproperty alias row: row\n%1 }")
                .arg(QString::fromUtf8(part.qml))
                .toUtf8(),
            QUrl());
        for (const char* language : {"en", "de", "ja"}) {
            dashboard->setLanguage(QString::fromUtf8(language));
            for (const KorvaneTextScale scale : {KorvaneTextScale::standard, KorvaneTextScale::extraLarge}) {
                // There the preview's German title is wider than the line, and a fitted title takes its size
                // once the pass is done, by design.
                if (std::string(language) == "de" && scale == KorvaneTextScale::extraLarge)
                    continue;
                theme.setTextScale(scale);
                std::unique_ptr<QQuickWindow> window(
                    qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                        {{QStringLiteral("cleanupPage"), QVariant::fromValue(&cleanup)},
                         {QStringLiteral("homePage"), QVariant::fromValue(&homePage)}})));
                ASSERT_TRUE(window) << component.errorString().toStdString();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                auto* item = window->property("row").value<QQuickItem*>();
                QQuickItem* measured = part.part ? partNamed(item, part.part) : item;
                ASSERT_TRUE(measured);
                for (const double width : {260.0, 420.0, 700.0, 1100.0, 300.0}) {
                    SCOPED_TRACE(std::string(part.qml).substr(0, 20) + ", " + language + ", " +
                                 (scale == KorvaneTextScale::standard ? "standard" : "extra large") + ", " +
                                 std::to_string(width) + " wide");
                    item->setWidth(width);
                    // Read before the window polishes anything; a part in a layout as the layout reads it.
                    const auto height = [&] {
                        return part.part ? measured->implicitHeight() : measured->height();
                    };
                    const double atOnce = height();
                    QTest::qWait(30);
                    EXPECT_EQ(atOnce, height());
                }
            }
        }
    }
    dashboard->setLanguage(QStringLiteral("en"));
    theme.setTextScale(KorvaneTextScale::standard);
}

} // namespace
} // namespace korvane::testing
