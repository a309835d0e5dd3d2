#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"
#include "Support/Qt/QtTesting.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>

// A window of QML needs a graphical application; drawn nowhere.
std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace korvane::testing {
namespace {

QStringList& messages() {
    static QStringList all;
    return all;
}

void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages() << message;
}

// Pages load in the background, a little on each frame, and a quit can come in between. What is half made is
// finished before the engine goes, so that the engine never ends with objects in the middle of being made.
TEST(EngineShutdown, PagesThatAreStillLoadingAreFinishedBeforeTheEngineGoes) {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->loadData(R"(
        import QtQuick
        Window {
            visible: false
            Repeater {
                model: 3
                Loader {
                    asynchronous: true
                    sourceComponent: Component {
                        Column { Repeater { model: 500; Text { text: "page " + index } } }
                    }
                }
            }
        })");
    ASSERT_EQ(engine->rootObjects().size(), 1);
    QQmlIncubationController* controller = engine->incubationController();
    ASSERT_NE(controller, nullptr);
    controller->incubateFor(1);
    ASSERT_GT(controller->incubatingObjectCount(), 0);

    KorvaneMacApplicationDelegate::finishObjectCreation(*engine);
    EXPECT_EQ(controller->incubatingObjectCount(), 0);
    messages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    engine.reset();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace korvane::testing
