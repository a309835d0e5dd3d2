#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"
#include "Support/Qt/QtTesting.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include <private/qqmlmetatype_p.h>

namespace korvane::testing {
namespace {

int registrationsOf(const QString& module, const QString& name) {
    int count = 0;
    for (const QQmlType& type : QQmlMetaType::qmlAllTypes())
        count += static_cast<const QString&>(type.module()) == module && type.elementName() == name;
    return count;
}

// The window's types are registered on a thread of their own while the program starts. The engines that
// import them afterwards, the window's and the tray's, find each type registered once, and one more call
// registers nothing again.
TEST(DashboardEngine, TypesRegisteredAheadAreRegisteredOnceForEveryEngine) {
    KorvaneMacApplicationDelegate::registerQuickTypesAhead();
    KorvaneMacApplicationDelegate::registerQuickTypesAhead();
    const auto first = KorvaneMacApplicationDelegate::prepareDashboardEngine();
    const int rectangles = registrationsOf(QStringLiteral("QtQuick"), QStringLiteral("Rectangle"));
    const int themes = registrationsOf(QStringLiteral("Korvane.Design"), QStringLiteral("Theme"));
    ASSERT_GT(rectangles, 0);
    ASSERT_GT(themes, 0);
    const auto second = std::make_unique<QQmlEngine>();
    for (QQmlEngine* engine : {first.get(), second.get()}) {
        QQmlComponent component(engine);
        component.setData(R"(
            import QtQuick
            import Korvane.Design
            import Korvane.Views
            Item {
                readonly property color ink: Theme.palette.ink
                readonly property string name: Copy.current.appName()
                Rectangle {}
            })",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        const std::unique_ptr<QObject> item(component.create());
        ASSERT_TRUE(item) << component.errorString().toStdString();
        EXPECT_TRUE(item->property("ink").value<QColor>().isValid());
        EXPECT_EQ(item->property("name").toString(), QStringLiteral("Korvane"));
    }
    EXPECT_EQ(registrationsOf(QStringLiteral("QtQuick"), QStringLiteral("Rectangle")), rectangles);
    EXPECT_EQ(registrationsOf(QStringLiteral("Korvane.Design"), QStringLiteral("Theme")), themes);
}

} // namespace
} // namespace korvane::testing
