#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // Without a stored choice, texts follow the desktop's language. Tests expect English on any desktop.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
