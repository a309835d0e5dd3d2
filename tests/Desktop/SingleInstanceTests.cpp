#include "Desktop/SingleInstance.h"
#include "Desktop/TerminationSignals.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QLocalSocket>
#include <QSignalSpy>

#include <csignal>

namespace korvane::testing {
namespace {

TEST(SingleInstance, ALaterLaunchAsksTheFirstToShowItself) {
    TemporaryHome home;
    SingleInstance first(home.url("data/Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(home.url("data/Korvane"));
    EXPECT_FALSE(second.becomePrimary());
    EXPECT_TRUE(second.askPrimaryToActivate());
    ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));

    // Another data folder is another program; and no lock is the audit log's folder lock.
    SingleInstance elsewhere(home.url("other/Korvane"));
    EXPECT_TRUE(elsewhere.becomePrimary());
    EXPECT_NE(elsewhere.serverName(), first.serverName());
    EXPECT_TRUE(home.exists("data/Korvane/instance.lock"));
}

TEST(SingleInstance, OnlyTheActivationLineActivates) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    QLocalSocket socket;
    socket.connectToServer(first.serverName());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("delete everything\n" + QByteArray(1000, 'x'));
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    ASSERT_TRUE(eventually([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(activations.size(), 0);
}

TEST(SingleInstance, TheLockOfAGoneProcessIsTakenOver) {
    TemporaryHome home;
    // The contents of a lock file that a process left behind: its id, its name, its host.
    home.write("Korvane/instance.lock", "999999999\nkorvane\n\n");
    SingleInstance instance(home.url("Korvane"));
    EXPECT_TRUE(instance.becomePrimary());
}

TEST(TerminationSignals, ArriveOnTheEventLoop) {
    TerminationSignals termination;
    QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(eventually([&] { return requests.size() >= 1; }));
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(eventually([&] { return requests.size() >= 2; }));
}

} // namespace
} // namespace korvane::testing
