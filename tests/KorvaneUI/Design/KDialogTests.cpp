#include "KorvaneUI/Design/KorvaneTheme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <memory>

// A dialog is as tall as its texts at its width, from the moment it is given that width: the buttons at its
// foot are always inside it. Its message changes while it is closed (the ticked rows), and its width with the
// window's, open or closed.
namespace korvane::testing {
namespace {

/// What the move asks with N rows ticked: a line for each, as the review words it.
QString moving(int rows) {
    QString message =
        QStringLiteral("Cette action déplacera %1 éléments sélectionnés (760 KB) vers la Corbeille. "
                       "Vous pourrez les restaurer depuis l’historique de nettoyage.")
            .arg(rows);
    for (int row = 0; row < rows; ++row)
        message += QStringLiteral("\n• ~/.cache/com.example.VeryLongApplicationIdentifierForTesting%1/entry")
                       .arg(row);
    return message;
}
constexpr int rowCounts[] = {1, 5, 19, 60, 2};
constexpr QSize windowSizes[] = {{1024, 700}, {1920, 1080}, {1280, 720}};

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

struct KDialogTest : ::testing::Test {
    KDialogTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        warnings.clear();
        previous = qInstallMessageHandler(collect);
    }
    ~KDialogTest() override { qInstallMessageHandler(previous); }

    /// Every part of the dialog's content lies inside the dialog, and the two buttons inside the window.
    void expectWhole(const std::string& where) {
        SCOPED_TRACE(where);
        auto* dialog = window->property("dialog").value<QObject*>();
        auto* content = dialog->property("contentItem").value<QQuickItem*>();
        auto* shown = content->parentItem();
        const QRectF inside = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(inside));
        for (const char* name : {"confirmButton", "cancelButton"}) {
            auto* button = window->property(name).value<QQuickItem*>();
            const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_TRUE(inside.contains(at))
                << name << " at " << at.y() << " to " << at.bottom() << ", the dialog from " << inside.y()
                << " to " << inside.bottom();
        }
    }

    QtMessageHandler previous = nullptr;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(KDialogTest, ItsButtonsStayInsideItWhateverItsMessageAndWidthBecome) {
    KorvaneTheme theme;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Korvane.Design
Window {
    width: 1024
    height: 700
    visible: true
    property alias dialog: dialog
    property Item confirmButton: null
    property Item cancelButton: null
    KDialog {
        id: dialog
        title: "Déplacer les éléments sélectionnés vers la Corbeille ?"
        confirmTitle: "Déplacer la sélection vers la Corbeille"
        cancelTitle: "Annuler"
    }
})",
                      QUrl());
    for (const KorvaneTextScale scale : {KorvaneTextScale::standard, KorvaneTextScale::extraLarge}) {
        theme.setTextScale(scale);
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* dialog = window->property("dialog").value<QObject*>();
        // The buttons, by their texts.
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (item->inherits("QQuickAbstractButton"))
                window->setProperty(item->property("text").toString() == "Annuler" ? "cancelButton"
                                                                                   : "confirmButton",
                                    QVariant::fromValue(item));
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(dialog->property("contentItem").value<QQuickItem*>());
        int step = 0;
        int scrolled = 0;
        for (const QSize size : windowSizes) {
            window->resize(size);
            for (const int rows : rowCounts) {
                const std::string where =
                    std::string(scale == KorvaneTextScale::standard ? "standard" : "extra large") +
                    ", step " + std::to_string(++step) + ", " + std::to_string(size.width()) + "x" +
                    std::to_string(size.height()) + ", " + std::to_string(rows) + " rows";
                // Closed, the rows are ticked one by one, then it is opened.
                QMetaObject::invokeMethod(dialog, "close");
                QTest::qWait(20);
                for (int ticked = 1; ticked <= rows; ticked += std::max(1, rows / 4)) {
                    dialog->setProperty("message", moving(ticked));
                    QTest::qWait(5);
                }
                dialog->setProperty("message", moving(rows));
                QMetaObject::invokeMethod(dialog, "open");
                QTest::qWait(60);
                expectWhole(where + ", opened");
                // A message taller than the room scrolls by the keys, while the focus stays on the button.
                QQuickItem* view = nullptr;
                for (QQuickItem* part : dialog->property("contentItem").value<QQuickItem*>()->childItems())
                    if (part->inherits("QQuickFlickable"))
                        view = part;
                ASSERT_TRUE(view);
                if (view->property("interactive").toBool()) {
                    ++scrolled;
                    QQuickItem* focused = window->activeFocusItem();
                    QTest::keyClick(window.get(), Qt::Key_PageDown);
                    QTest::qWait(20);
                    EXPECT_GT(view->property("contentY").toDouble(), 0) << where;
                    EXPECT_EQ(focused, window->activeFocusItem()) << where;
                    QTest::keyClick(window.get(), Qt::Key_PageUp);
                    QTest::qWait(20);
                    EXPECT_EQ(0, view->property("contentY").toDouble()) << where;
                }
                // Open, the window is made larger and smaller again.
                window->resize(size + QSize(400, 300));
                QTest::qWait(60);
                expectWhole(where + ", made larger while open");
                window->resize(size);
                QTest::qWait(60);
                expectWhole(where + ", made smaller while open");
            }
        }
        EXPECT_GT(scrolled, 0);
    }
    theme.setTextScale(KorvaneTextScale::standard);
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

} // namespace
} // namespace korvane::testing
