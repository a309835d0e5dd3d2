// The first frame of Korvane's window against that of an empty Qt Quick window, both drawn by the software
// renderer, each in a process of its own on a home of its own. Korvane's home has been through the first run
// and seen a launch since, so that the window opens on the cleanup page as it does on every later launch.
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;
using namespace korvane::bench;

namespace {

/// The run's own X server, while the run lasts.
const OwnDisplay* display = nullptr;

struct FirstFrame {
    double seconds = 0;
    double megabytes = 0;
};

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Starts the program with the renderer's frame log on its standard error, and waits for the first frame.
// The memory is read once the window has settled, unless the run only prepares the home.
FirstFrame firstFrame(const std::vector<std::string>& arguments, const testing::TemporaryHome& home,
                      bool settle = true) {
    std::vector<std::string> variables = {"HOME=" + home.url().path(),
                                          "QT_QUICK_BACKEND=software",
                                          "QSG_RENDER_LOOP=basic",
                                          "QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true",
                                          "XDG_RUNTIME_DIR=" + home.url("runtime").path(),
                                          "XDG_CACHE_HOME=" + home.url(".cache").path(),
                                          "XDG_CONFIG_HOME=" + home.url(".config").path(),
                                          "XDG_DATA_HOME=" + home.url(".local/share").path(),
                                          "XDG_STATE_HOME=" + home.url(".local/state").path()};
    std::filesystem::create_directories(home.url("runtime").path());
    std::filesystem::permissions(home.url("runtime").path(), std::filesystem::perms::owner_all);
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("PATH=", 0) == 0 || text.rfind("LANG=", 0) == 0)
            variables.push_back(text);
    }
    // On an X server, as people see it, but one of the run's own; off screen where there is none.
    if (display)
        variables.push_back("DISPLAY=" + display->name());
    else
        variables.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> argv = nullTerminated(arguments), envp = nullTerminated(variables);

    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    // A program that hangs fails the run instead of holding it up.
    FirstFrame result;
    const auto deadline = start + std::chrono::seconds(30);
    std::string log;
    for (pollfd ready{pipe[0], POLLIN, 0};
         result.seconds == 0 && std::chrono::steady_clock::now() < deadline;) {
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[4096];
        const ssize_t size = ::read(pipe[0], chunk, sizeof chunk);
        if (size <= 0)
            break;
        log.append(chunk, static_cast<std::size_t>(size));
        if (log.find("Frame rendered") != std::string::npos)
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (result.seconds > 0 && settle) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        result.megabytes = residentMegabytes(pid);
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int tries = 0; waitpid(pid, &status, WNOHANG) == 0; ++tries) {
        if (tries == 100)
            ::kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::close(pipe[0]);
    if (result.seconds == 0)
        throw std::runtime_error(arguments[0] + " drew no frame");
    return result;
}

FirstFrame firstFrameOnAFreshHome(const std::vector<std::string>& arguments) {
    const testing::TemporaryHome home;
    return firstFrame(arguments, home);
}

// A home as a returning user has it: the first run is through, and the program has since started once and
// stored what it stores at a launch.
FirstFrame firstFrameOfALaterLaunch(const std::vector<std::string>& arguments) {
    const testing::TemporaryHome home;
    home.write(".config/Korvane/Korvane.conf", "korvane.macOnboardingCompleted.v1=true\n");
    firstFrame(arguments, home, false);
    return firstFrame(arguments, home);
}

// The least that a Qt Quick application shows: a window of the same size, made by the QML engine.
int emptyWindow(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1240; height: 820; visible: true }");
    return QGuiApplication::exec();
}

int measure() {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string korvane = (std::filesystem::path(self).parent_path() / "korvane").string();
    std::vector<FirstFrame> empty, full, newcomer;
    const std::vector<std::function<double()>> contestants = {
        [&] {
            empty.push_back(firstFrameOnAFreshHome({self, "--empty-window"}));
            return empty.back().seconds;
        },
        [&] {
            full.push_back(firstFrameOfALaterLaunch({korvane}));
            return full.back().seconds;
        },
        [&] {
            newcomer.push_back(firstFrameOnAFreshHome({korvane}));
            return newcomer.back().seconds;
        }};
    // A first round that is not counted reads the libraries into the page cache for all of them alike.
    for (const auto& contestant : contestants)
        contestant();
    empty.clear(), full.clear(), newcomer.clear();
    const auto values = medians(7, contestants);
    const auto medianMegabytes = [](std::vector<FirstFrame> runs) {
        std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.megabytes < b.megabytes; });
        return runs[runs.size() / 2].megabytes;
    };

    Scorecard card;
    Scorecard::note("first frame of an empty Qt Quick window", values[0]);
    Scorecard::note("first frame of Korvane's window", values[1]);
    Scorecard::note("first frame of Korvane's window at the first run", values[2]);
    card.atMost("Korvane / empty window, first frame", values[1] / values[0], 2.0);
    Scorecard::figure("empty window's memory, MB", medianMegabytes(empty));
    card.atMost("Korvane's memory, MB", medianMegabytes(full), 90);
    return card.exitCode();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--empty-window")
        return emptyWindow(argc, argv);
    try {
        std::unique_ptr<OwnDisplay> server;
        try {
            server = std::make_unique<OwnDisplay>();
            display = server.get();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: drawn off screen instead\n", error.what());
        }
        return measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
