#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/Views/History/RestoreItemListModel.h"
#include "KorvaneUI/Views/Settings/IgnoredItemListModel.h"
#include "Support/Qt/QtTesting.h"

#include <QAbstractListModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <memory>

namespace korvane::testing {
namespace {

/// Rows of a name and a tick, changed in each of the ways an item model says it.
struct NamedRows : QAbstractListModel {
    std::vector<std::pair<QString, bool>> rows;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QVariant data(const QModelIndex& at, int role) const override {
        const auto& row = rows.at(static_cast<std::size_t>(at.row()));
        return role == Qt::UserRole ? QVariant(row.first) : QVariant(row.second);
    }
    QHash<int, QByteArray> roleNames() const override {
        return {{Qt::UserRole, "name"}, {Qt::UserRole + 1, "ticked"}};
    }
    void change(int row, std::pair<QString, bool> value) {
        rows[static_cast<std::size_t>(row)] = std::move(value);
        emit dataChanged(index(row), index(row));
    }
    void insert(int row, const QString& name) {
        beginInsertRows({}, row, row);
        rows.insert(rows.begin() + row, {name, false});
        endInsertRows();
    }
    void remove(int row) {
        beginRemoveRows({}, row, row);
        rows.erase(rows.begin() + row);
        endRemoveRows();
    }
    void replace(std::vector<std::pair<QString, bool>> value) {
        beginResetModel();
        rows = std::move(value);
        endResetModel();
    }
};

/// A list's heights over a model, with the number of rows that its delegate has made. A copy made afresh
/// over the same model says the height that the list must have.
struct RowHeightsRefreshTest : ::testing::Test {
    RowHeightsRefreshTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    }

    std::unique_ptr<QObject> make(const QString& delegate, const QVariant& model, qreal width,
                                  qreal maximum) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Korvane.Design
            import Korvane.Views
            Item {
                id: root
                property int made: 0
                property var rows
                readonly property real rowsHeight: heights.height
                RowHeights {
                    id: heights
                    model: root.rows
                    width: %1
                    spacing: 4
                    maximum: %2
                    delegate: %3
                }
            })")
                              .arg(width)
                              .arg(maximum)
                              .arg(delegate)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/rowHeights.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("rows"), model}}));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    }

    struct Step {
        const char* what;
        /// Given the list, whose `rows` an array's step sets.
        std::function<void(QObject& list)> change;
        int mostMade;
    };

    /// After each step, the list is as tall as a fresh one, having made no more rows than those that it
    /// had never made.
    void expectEachStepMakesOnlyNewRows(const QString& delegate, const QVariant& model, qreal width,
                                        qreal maximum, const std::vector<Step>& steps) {
        const auto list = make(delegate, model, width, maximum);
        ASSERT_TRUE(list);
        ASSERT_GT(list->property("rowsHeight").toReal(), 0);
        for (const Step& step : steps) {
            const int before = list->property("made").toInt();
            step.change(*list);
            const int made = list->property("made").toInt() - before;
            EXPECT_LE(made, step.mostMade) << step.what << ": " << made << " rows made again";
            const auto fresh = make(delegate, list->property("rows"), width, maximum);
            ASSERT_TRUE(fresh);
            EXPECT_NEAR(list->property("rowsHeight").toReal(), fresh->property("rowsHeight").toReal(), 0.5)
                << step.what;
        }
    }

    QQmlEngine engine;
};

TEST_F(RowHeightsRefreshTest, AChangeOfTheDataMakesOnlyTheRowsNeverMadeAndKeepsTheHeightRight) {
    const QString delegate = QStringLiteral(R"(Item {
        required property int index
        required property string name
        required property bool ticked
        implicitHeight: label.implicitHeight
        Text { id: label; width: parent.width; text: name; wrapMode: Text.Wrap }
        Component.onCompleted: root.made++
    })");
    const QString longName =
        QStringLiteral("a name long enough to wrap onto a few lines of a narrow list, and then "
                       "some more words so that it wraps onto another one as well");
    NamedRows rows;
    rows.rows = {{"one", false}, {"two", false}, {"three", false}, {"four", false}, {longName, false}};
    const auto some = [](int count) {
        std::vector<std::pair<QString, bool>> value;
        for (int index = 0; index < count; ++index)
            value.emplace_back(QStringLiteral("row %1").arg(index), index % 2 == 0);
        return value;
    };
    expectEachStepMakesOnlyNewRows(
        delegate, QVariant::fromValue(&rows), 160, 100000,
        {
            {"a tick",
             [&](QObject&) {
                 rows.change(1, {"two", true});
             },
             0},
            {"a name that wraps",
             [&](QObject&) {
                 rows.change(2, {longName, false});
             },
             0},
            {"a name that no longer wraps",
             [&](QObject&) {
                 rows.change(4, {"five", false});
             },
             0},
            {"the same rows again", [&](QObject&) { rows.replace(rows.rows); }, 0},
            {"a row before the others", [&](QObject&) { rows.insert(0, longName); }, 1},
            {"the first row gone", [&](QObject&) { rows.remove(0); }, 0},
            {"other rows in each place", [&](QObject&) { rows.replace(some(5)); }, 0},
            {"fewer rows", [&](QObject&) { rows.replace(some(2)); }, 0},
            {"more rows", [&](QObject&) { rows.replace(some(7)); }, 5},
        });

    // An array, given again as a new one.
    const auto names = [&](std::initializer_list<QString> entries) {
        return QVariant(QVariantList(entries.begin(), entries.end()));
    };
    const auto give = [](QVariant entries) {
        return [entries](QObject& list) { list.setProperty("rows", entries); };
    };
    expectEachStepMakesOnlyNewRows(QStringLiteral(R"(Item {
            required property var modelData
            implicitHeight: label.implicitHeight
            Text { id: label; width: parent.width; text: modelData; wrapMode: Text.Wrap }
            Component.onCompleted: root.made++
        })"),
                                   names({"one", "two", "three"}), 160, 100000,
                                   {
                                       {"an entry that wraps", give(names({"one", longName, "three"})), 0},
                                       {"one entry more", give(names({"one", longName, "three", "four"})), 1},
                                       {"two entries fewer", give(names({longName, "one"})), 0},
                                   });
}

// The rows and models of the Restore Center and of the ignore list, in lists longer than they show: a tick,
// or a list given again with one entry changed, makes no row.
TEST_F(RowHeightsRefreshTest, ATickOrAChangedEntryAmongManyMakesNoRowOfTheRestoreCenterOrTheIgnoreList) {
    RestoreItemListModel restorable;
    std::vector<RestoreItemListModel::Row> rows;
    for (int index = 0; index < 60; ++index)
        rows.push_back({.id = std::to_string(index),
                        .path = QStringLiteral("~/.cache/application-%1/entry").arg(index),
                        .sizeText = QStringLiteral("40 KB"),
                        .trashPath = QStringLiteral("~/.local/share/Trash/files/entry.%1").arg(index),
                        .stateText = QStringLiteral("Restore details recorded — select to try restoring"),
                        .selectable = true,
                        .accessibleLabel = QStringLiteral("entry %1").arg(index)});
    restorable.setRows(rows);
    const auto tick = [&](int row) {
        auto ticked = restorable.rows();
        ticked[static_cast<std::size_t>(row)].selected = !ticked[static_cast<std::size_t>(row)].selected;
        restorable.setRows(std::move(ticked));
    };
    expectEachStepMakesOnlyNewRows(QStringLiteral("RestoreItemRow { Component.onCompleted: root.made++ }"),
                                   QVariant::fromValue(&restorable), 600, 220,
                                   {
                                       {"a tick of the first row", [&](QObject&) { tick(0); }, 0},
                                       {"a tick of a row out of sight", [&](QObject&) { tick(40); }, 0},
                                       {"every row ticked",
                                        [&](QObject&) {
                                            auto all = restorable.rows();
                                            for (auto& row : all)
                                                row.selected = true;
                                            restorable.setRows(std::move(all));
                                        },
                                        0},
                                   });

    IgnoredItemListModel ignored;
    const FileURL home("/home/someone");
    std::vector<IgnoredCleanupItem> items;
    for (int index = 0; index < 60; ++index)
        items.push_back({.id = std::to_string(index),
                         .displayName = "application-" + std::to_string(index),
                         .path = home.appending(".cache").appending("application-" + std::to_string(index)),
                         .sizeBytes = 40960 + index});
    ignored.setItems(items, AppLanguage::english, home);
    expectEachStepMakesOnlyNewRows(
        QStringLiteral("IgnoredItemRow { Component.onCompleted: root.made++ }"),
        QVariant::fromValue(&ignored), 600, 460,
        {
            {"the first entry snoozed for a day",
             [&](QObject&) {
                 items[0].duration = CleanupIgnoreDuration::oneDay;
                 ignored.setItems(items, AppLanguage::english, home);
             },
             0},
            {"the same entries again", [&](QObject&) { ignored.setItems(items, AppLanguage::english, home); },
             0},
            {"in another language", [&](QObject&) { ignored.setItems(items, AppLanguage::german, home); }, 0},
        });
}

} // namespace
} // namespace korvane::testing
