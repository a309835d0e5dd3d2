#include "Support/Desktop.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <memory>

// A test program whose tests show windows defines its own, to make a graphical application.
__attribute__((weak)) std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

int main(int argc, char** argv) {
    korvane::testing::leaveTheDesktopAlone();
    ::testing::InitGoogleMock(&argc, argv);
    // Without a stored choice, texts follow the desktop's language. Tests expect English on any desktop.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    const auto application = makeTestApplication(argc, argv);
    return RUN_ALL_TESTS();
}
