#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"
#include "Support/Qt/QtTesting.h"

#include <atomic>

namespace korvane::testing {

TEST(OperationCoordinator, StopsItsWorkAndCompletesNothingOnceItIsGone) {
    std::atomic<bool> didStop = false;
    bool didComplete = false;
    {
        ViewModelAsyncOperationCoordinator coordinator;
        coordinator.beginOperation();
        coordinator.run(
            [&](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    std::this_thread::yield();
                }
                return didStop = true;
            },
            [&](bool, const std::stop_token&) { didComplete = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(didStop);
    EXPECT_FALSE(didComplete);
}

} // namespace korvane::testing
