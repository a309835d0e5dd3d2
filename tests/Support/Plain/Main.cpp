#include "Support/Desktop.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    korvane::testing::leaveTheDesktopAlone();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
