#include "Desktop/SingleInstance.h"
#include "Desktop/TerminationSignals.h"
#include "Support/Privileges.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QFile>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>

#include <chrono>
#include <csignal>
#include <ctime>
#include <future>
#include <memory>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// What a later launch hears when it asks, while this thread keeps the first program's events going.
bool asked(SingleInstance& later, const QByteArray& token = {}, int timeoutMilliseconds = 5000) {
    auto answer = std::async(std::launch::async,
                             [&] { return later.askPrimaryToActivate(timeoutMilliseconds, token); });
    EXPECT_TRUE(
        eventually([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return answer.get();
}

TEST(SingleInstance, ALaterLaunchAsksTheFirstToShowItself) {
    TemporaryHome home;
    SingleInstance first(home.url("data/Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(home.url("data/Korvane"));
    EXPECT_FALSE(second.becomePrimary());
    EXPECT_TRUE(asked(second));
    ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));

    // A first program that is frozen still takes the connection and the bytes, but does not answer.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(second.askPrimaryToActivate(300));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    // Another data folder is another program; and no lock is the audit log's folder lock.
    SingleInstance elsewhere(home.url("other/Korvane"));
    EXPECT_TRUE(elsewhere.becomePrimary());
    EXPECT_NE(elsewhere.serverName(), first.serverName());
    EXPECT_TRUE(home.exists("data/Korvane/instance.lock"));
}

// The program takes its locks on a thread of its own while the window's files are read, and listens only
// after: a later launch in between is not the first, and it is answered once the first listens.
TEST(SingleInstance, LocksTakenOnAnotherThreadHoldUntilTheFirstListens) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(std::async(std::launch::async, [&] { return first.takeLocks(); }).get());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(home.url("Korvane"));
    EXPECT_FALSE(second.becomePrimary());
    EXPECT_EQ(second.unusableLock(), SingleInstance::UnusableLock::none);
    auto answer = std::async(std::launch::async, [&] { return second.askPrimaryToActivate(5000); });
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(250)), std::future_status::timeout);
    first.listen();
    EXPECT_TRUE(
        eventually([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(answer.get());
    EXPECT_EQ(activations.size(), 1);
}

// On Wayland only the token that the desktop gave the later launch lets the first program take the focus.
TEST(SingleInstance, ALaterLaunchHandsOnItsActivationToken) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    SingleInstance second(home.url("Korvane"));
    EXPECT_TRUE(asked(second, "gnome-shell/Korvane/1234-5-host_TIME42"));
    ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));
    EXPECT_EQ(activations[0][0].toByteArray(), "gnome-shell/Korvane/1234-5-host_TIME42");

    // A launch without one, or with one that is not a short plain word, asks all the same, without a token.
    for (const QByteArray& token :
         {QByteArray(), QByteArray("two words"), QByteArray("new\nline"), QByteArray(201, 'x')}) {
        EXPECT_TRUE(asked(second, token));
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

// A launch that gave up waiting has gone when the first program answers it, as after the first was frozen.
TEST(SingleInstance, AnswersALaunchThatHasGoneWithoutHarm) {
    TemporaryHome home;
    SingleInstance first(home.url("Korvane"));
    ASSERT_TRUE(first.becomePrimary());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    for (int launch = 1; launch <= 3; ++launch) {
        sent(first, "activate\n")->abort();
    }
    ASSERT_TRUE(eventually([&] { return activations.size() == 3; }));
    SingleInstance later(home.url("Korvane"));
    EXPECT_TRUE(asked(later));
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

// The contents of a lock file that a process left behind: its id, its name, its host.
constexpr std::string_view goneProcesssLock = "999999999\nkorvane\n\n";

TEST(SingleInstance, TheLockOfAGoneProcessIsTakenOver) {
    struct Case {
        std::string_view lock;
        /// How long ago the lock was written; below zero, ahead of the clock, as after a step back.
        double age;
        bool isTakenOver;
    };
    // A power cut can leave it empty, or cut short, and no program holds that either once it is some seconds
    // old. One that is being written this moment may still be a program's.
    const Case cases[] = {
        {goneProcesssLock, 3, true},
        {goneProcesssLock, 86'400 * 365, true},
        {{}, 86'400 * 365, true},
        {{}, 30, true},
        {"99", 30, true},
        {{}, -3'600, true},
        {{}, 3, false},
        {{}, 0, false},
        {{}, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.lock << "\" written " << c.age << " s ago");
        TemporaryHome home;
        home.write("Korvane/instance.lock", c.lock);
        home.setModified("Korvane/instance.lock", double(std::time(nullptr)) - c.age);
        SingleInstance instance(home.url("Korvane"));
        EXPECT_EQ(instance.becomePrimary(), c.isTakenOver);
        EXPECT_EQ(instance.unusableLock(), SingleInstance::UnusableLock::none);
        EXPECT_EQ(home.read("Korvane/instance.lock").starts_with(std::to_string(getpid()) + "\n"),
                  c.isTakenOver);
        if (c.isTakenOver) {
            SingleInstance second(home.url("Korvane"));
            EXPECT_FALSE(second.becomePrimary());
        }
    }
}

// A data folder that cannot be written, after a crash that left its lock there or after a clean quit: the
// first launch starts, as nothing runs, and a later one asks it to show itself, as on any other folder.
TEST(SingleInstance, ADataFolderThatCannotBeWrittenHasOneProgramAndNoFalseOne) {
    for (const bool crashed : {true, false}) {
        SCOPED_TRACE(crashed ? "after a crash" : "after a clean quit");
        TemporaryHome home;
        home.folder("Korvane");
        if (crashed)
            home.write("Korvane/instance.lock", goneProcesssLock);
        PrivateMounts mounts;
        if (!mounts.isAvailable())
            return runInAMountNamespace();
        mounts.readOnly(home.url("Korvane"));

        SingleInstance first(home.url("Korvane"));
        ASSERT_TRUE(first.becomePrimary());
        QSignalSpy activations(&first, &SingleInstance::activationRequested);
        SingleInstance second(home.url("Korvane"));
        EXPECT_FALSE(second.becomePrimary());
        EXPECT_EQ(second.unusableLock(), SingleInstance::UnusableLock::none);
        EXPECT_TRUE(asked(second));
        ASSERT_TRUE(eventually([&] { return activations.size() == 1; }));
        EXPECT_EQ(home.exists("Korvane/instance.lock"), crashed);

        // Once it has gone, the next takes its place.
        first.release();
        SingleInstance third(home.url("Korvane"));
        EXPECT_TRUE(third.becomePrimary());
    }
}

// A lock that no program can hold is said to be the fault, rather than a first program that did not answer.
TEST(SingleInstance, ALockThatNoProgramCanHoldIsNamed) {
    TemporaryHome home;
    home.folder("Korvane/instance.lock");
    SingleInstance instance(home.url("Korvane"));
    EXPECT_FALSE(instance.becomePrimary());
    EXPECT_EQ(instance.unusableLock(), SingleInstance::UnusableLock::folder);
    EXPECT_EQ(instance.lockPath(), QString::fromStdString(home.url("Korvane/instance.lock").path()));
    home.link("Linked/instance.lock", home.url("elsewhere"));
    SingleInstance linked(home.url("Linked"));
    EXPECT_FALSE(linked.becomePrimary());
    EXPECT_EQ(linked.unusableLock(), SingleInstance::UnusableLock::link);

    EXPECT_EQ(linked.unusableLockPath(), QString::fromStdString(home.url("Linked/instance.lock").path()));

    // A FIFO, at either lock, would hold the launch for good once opened.
    for (const bool atRuntimeLock : {false, true}) {
        SCOPED_TRACE(atRuntimeLock ? "the runtime folder's lock" : "the data folder's lock");
        // Shared with the launch's thread, which a faulty check would leave waiting in `open`.
        const auto piped =
            std::make_shared<SingleInstance>(home.url(atRuntimeLock ? "PipedRuntime" : "Piped"));
        const QString path = atRuntimeLock ? piped->runtimeLockPath() : piped->lockPath();
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
        const auto removed = qScopeGuard([&] { unlink(name.constData()); });
        auto becomes = std::make_shared<std::promise<bool>>();
        auto launch = becomes->get_future();
        std::thread([piped, becomes] { becomes->set_value(piped->becomePrimary()); }).detach();
        if (launch.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the launch waits on the FIFO";
            // Each time a reader and a writer come and go, an open of either end and a read go on; this
            // never waits itself, and gives up after ten seconds more.
            for (int round = 0;
                 round < 1000 && launch.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready;
                 ++round) {
                const int reader = open(name.constData(), O_RDONLY | O_NONBLOCK);
                const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                close(writer);
                close(reader);
            }
            ASSERT_EQ(launch.wait_for(std::chrono::seconds(0)), std::future_status::ready)
                << "and neither a reader nor a writer lets it go on";
        }
        EXPECT_FALSE(launch.get());
        EXPECT_EQ(piped->unusableLock(), SingleInstance::UnusableLock::notAPlainFile);
        EXPECT_EQ(piped->unusableLockPath(), path);
    }

    // One that a live program holds is no fault of the lock.
    SingleInstance first(home.url("Other"));
    ASSERT_TRUE(first.becomePrimary());
    SingleInstance second(home.url("Other"));
    EXPECT_FALSE(second.becomePrimary());
    EXPECT_EQ(second.unusableLock(), SingleInstance::UnusableLock::none);
}

TEST(TerminationSignals, ArriveOnTheEventLoop) {
    TerminationSignals termination;
    QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(eventually([&] { return requests.size() >= 1; }));
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_TRUE(eventually([&] { return requests.size() >= 2; }));
    // Taken up each time: the process lives on past the grace, for the orderly way out.
    QTest::qWait(static_cast<int>(TerminationSignals::defaultGrace.count()) + 500);
}

// An interface thread that never comes back to its loop: the signal ends the process all the same, as it
// would have unhandled, a little later.
TEST(TerminationSignals, EndTheProcessWhenTheEventLoopDoesNotTakeThemUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                TerminationSignals termination(std::chrono::milliseconds(300));
                const auto start = std::chrono::steady_clock::now();
                ::kill(::getpid(), number);
                while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
                }
                std::_Exit(0);
            },
            ::testing::KilledBySignal(number), "did not take up the request to quit");
    }
}

// Where every other thread holds the signal back, as the interface thread and the threads it made may, the
// watch still ends the process by it: sent to the process, it would wait for ever, and the process would
// only exit with a status.
TEST(TerminationSignals, EndTheProcessByTheSignalWhereEveryOtherThreadHoldsItBack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            ::pthread_sigmask(SIG_BLOCK, &term, nullptr);
            TerminationSignals termination(std::chrono::milliseconds(300));
            // The one thread that takes the signal up, once, and then holds it back too.
            std::thread([term] {
                ::pthread_sigmask(SIG_UNBLOCK, &term, nullptr);
                std::raise(SIGTERM);
                ::pthread_sigmask(SIG_BLOCK, &term, nullptr);
            }).join();
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            }
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "did not take up the request to quit");
}

} // namespace
} // namespace korvane::testing
