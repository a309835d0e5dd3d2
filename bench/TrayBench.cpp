// Korvane left in the tray with its window closed, against an idle `sleep` in the same run: the share of a
// core that each uses over two minutes, and how Korvane's memory moves meanwhile. It runs on a display of its
// own, with openbox as the window manager and trayer as the tray.
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;
using namespace korvane::bench;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> environment(const std::vector<std::string>& extra) {
    std::vector<std::string> variables = extra;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("PATH=", 0) == 0 || text.rfind("LANG=", 0) == 0)
            variables.push_back(text);
    }
    return variables;
}

pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& variables) {
    std::vector<char*> argv = nullTerminated(arguments), envp = nullTerminated(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int tries = 0; waitpid(pid, &status, WNOHANG) == 0; ++tries) {
        if (tries == 100)
            ::kill(pid, SIGKILL);
        std::this_thread::sleep_for(100ms);
    }
}

/// What the run started, each ended by its pid in the reverse order, however the run ends.
class Started {
public:
    Started() = default;
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
        for (auto pid = pids_.rbegin(); pid != pids_.rend(); ++pid)
            stop(*pid);
    }
    pid_t add(pid_t pid) {
        pids_.push_back(pid);
        return pid;
    }

private:
    std::vector<pid_t> pids_;
};

/// A session bus that starts no service, with its socket in `folder`, and its address.
std::pair<pid_t, std::string> startBus(const std::string& folder, const std::vector<std::string>& variables) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("no pipe");
    const std::string config = "--config-file=" KORVANE_TEST_BUS;
    const std::vector<std::string> arguments = {"dbus-daemon", config, "--address=unix:dir=" + folder,
                                                "--nofork", "--print-address=1"};
    std::vector<char*> argv = nullTerminated(arguments), envp = nullTerminated(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string address;
    for (char byte = 0; !failed && ::read(pipe[0], &byte, 1) == 1 && byte != '\n';)
        address += byte;
    ::close(pipe[0]);
    if (failed)
        throw std::runtime_error("cannot start dbus-daemon");
    return {pid, address};
}

/// Set by a signal that ends the run early, so that it still ends what it started.
volatile std::sig_atomic_t interrupted = 0;

/// Waits, unless the run is ended meanwhile.
void pause(std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
        if (interrupted)
            throw std::runtime_error("interrupted");
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(100ms, until - std::chrono::steady_clock::now()));
    }
}

/// User and system time, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15)
            ticks += std::stod(field);
        if (index == 15)
            break;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

int measure() {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string korvane = (std::filesystem::path(self).parent_path() / "korvane").string();
    const testing::TemporaryHome home;
    home.write(".config/Korvane/Korvane.conf", "korvane.macOnboardingCompleted.v1=true\n");
    const std::string runtime = home.url("runtime").path();
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    const OwnDisplay server;
    const std::string& display = server.name();
    // The folders named, not left to follow HOME: Mesa's shader cache would take the real home instead.
    const auto desktop = environment(
        {"DISPLAY=" + display, "HOME=" + home.url().path(), "XDG_RUNTIME_DIR=" + runtime,
         "XDG_CACHE_HOME=" + home.url(".cache").path(), "XDG_CONFIG_HOME=" + home.url(".config").path(),
         "XDG_DATA_HOME=" + home.url(".local/share").path(),
         "XDG_STATE_HOME=" + home.url(".local/state").path()});
    Started started;
    started.add(spawn({"openbox"}, desktop));
    started.add(spawn({"trayer", "--edge", "top", "--align", "right", "--SetDockType", "true"}, desktop));
    pause(1500ms);

    // The bus is the bench's own, not dbus-run-session's: that leaves its daemon running when it is stopped.
    const std::string busFolder = home.url("bus").path();
    std::filesystem::create_directories(busFolder);
    const auto [bus, address] = startBus(busFolder, desktop);
    started.add(bus);
    if (address.empty())
        throw std::runtime_error("the session bus did not start");
    auto onBus = desktop;
    onBus.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
    const pid_t program = started.add(spawn({korvane}, onBus));
    const pid_t idle = started.add(spawn({"sleep", "1000"}, desktop));
    pause(8s);
    // Closed, as a person closes it: Korvane stays in the tray.
    const std::string prefix = "DISPLAY=" + display + " ";
    run(prefix +
        "xdotool search --sync --onlyvisible --name '^Korvane$' windowactivate --sync >/dev/null 2>&1");
    run(prefix + "xdotool key --clearmodifiers alt+F4");
    pause(5s);

    Scorecard card;
    int status = 0;
    if (waitpid(program, &status, WNOHANG) != 0) {
        card.atMost("Korvane stayed in the tray", 1, 0);
        return card.exitCode();
    }
    const double startMemory = residentMegabytes(program);
    const double startKorvane = cpuSeconds(program), startIdle = cpuSeconds(idle);
    const auto begin = std::chrono::steady_clock::now();
    pause(125s);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double korvaneShare = (cpuSeconds(program) - startKorvane) / elapsed * 100;
    const double idleShare = (cpuSeconds(idle) - startIdle) / elapsed * 100;
    const double growth = residentMegabytes(program) - startMemory;

    Scorecard::figure("an idle sleep, % of a core", idleShare);
    card.atMost("Korvane in the tray, % of a core", korvaneShare, 0.1);
    card.atMost("Korvane's memory growth over two minutes, MB", growth, 2.0);
    return card.exitCode();
}

} // namespace

int main() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { interrupted = 1; });
    try {
        return measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
