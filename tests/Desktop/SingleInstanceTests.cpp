#include "Desktop/SingleInstance.h"
#include "Desktop/TerminationSignals.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QLocalSocket>
#include <QSignalSpy>

#include <csignal>
#include <memory>

namespace korvane::testing {
namespace {

/// A connection to the first program that has sent `bytes`, as any local client could.
std::unique_ptr<QLocalSocket> sent(const SingleInstance& first, const QByteArray& bytes) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(first.serverName());
    EXPECT_TRUE(socket->waitForConnected(5000));
    socket->write(bytes);
    EXPECT_TRUE(socket->waitForBytesWritten(5000));
    return socket;
}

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

// On Wayland only the token that the desktop gave the later launch lets the first program take the focus.
TEST(SingleInstance, ALaterLaunchHandsOnItsActivationToken) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second(home.url("Korvane"));
    EXPECT_TRUE(second.askPrimaryToActivate(5000, "gnome-shell/Korvane/1234-5-host_TIME42"));
    ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));
    EXPECT_EQ(activations[0][0].toByteArray(), "gnome-shell/Korvane/1234-5-host_TIME42");

    // A launch without one, or with one that is not a short plain word, asks all the same, without a token.
    for (const QByteArray& token :
         {QByteArray(), QByteArray("two words"), QByteArray("new\nline"), QByteArray(201, 'x')}) {
        EXPECT_TRUE(second.askPrimaryToActivate(5000, token));
        ASSERT_TRUE(eventually([&] { return activations.size() == 2; }));
        EXPECT_EQ(activations.takeLast()[0].toByteArray(), QByteArray());
    }
}

// What a program from before tokens sends still activates; a token line alone does not, nor does it carry
// over to the next connection.
TEST(SingleInstance, ATokenGoesOnlyWithTheActivationThatFollowsIt) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    sent(first, "token abc\n")->disconnectFromServer();
    const auto socket = sent(first, "activate\n");
    ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));
    EXPECT_EQ(activations[0][0].toByteArray(), QByteArray());
}

TEST(SingleInstance, TheLaunchTokenIsReadFromTheEnvironment) {
    const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
    qputenv("XDG_ACTIVATION_TOKEN", "kwin-42");
    EXPECT_EQ(SingleInstance::launchActivationToken(), "kwin-42");
    qputenv("XDG_ACTIVATION_TOKEN", "with space");
    EXPECT_EQ(SingleInstance::launchActivationToken(), QByteArray());
    qunsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(SingleInstance::launchActivationToken(), QByteArray());
    if (!saved.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", saved);
}

TEST(SingleInstance, OnlyTheActivationLineActivates) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    const auto socket = sent(first, "delete everything\n" + QByteArray(1000, 'x'));
    ASSERT_TRUE(eventually([&] { return socket->state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(activations.size(), 0);
}

TEST(SingleInstance, TheLockOfAGoneProcessIsTakenOver) {
    TemporaryHome home;
    // The contents of a lock file that a process left behind: its id, its name, its host.
    home.write("Korvane/instance.lock", "999999999\nkorvane\n\n");
    SingleInstance instance(home.url("Korvane"));
    EXPECT_TRUE(instance.becomePrimary());
}

// A lock that no program can hold is said to be the fault, rather than a first program that did not answer.
TEST(SingleInstance, ALockThatNoProgramCanHoldIsNamed) {
    TemporaryHome home;
    home.folder("Korvane/instance.lock");
    SingleInstance instance(home.url("Korvane"));
    EXPECT_FALSE(instance.becomePrimary());
    EXPECT_TRUE(instance.lockProblem().contains(QStringLiteral("instance.lock is a folder")))
        << instance.lockProblem().toStdString();

    // One that a live program holds is no fault of the lock.
    SingleInstance first(home.url("Other"));
    ASSERT_TRUE(first.becomePrimary());
    SingleInstance second(home.url("Other"));
    EXPECT_FALSE(second.becomePrimary());
    EXPECT_EQ(second.lockProblem(), QString());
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
