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
    std::vector<char*> argv, envp;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const auto& variable : variables)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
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

/// The parent of the process whose /proc folder is `process`.
pid_t parentOf(const std::filesystem::path& process) {
    std::ifstream status(process / "status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("PPid:", 0) == 0)
            return static_cast<pid_t>(std::stoi(line.substr(5)));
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

    const std::string display = ":" + std::to_string(90 + getpid() % 100);
    // The folders named, not left to follow HOME: Mesa's shader cache would take the real home instead.
    const auto desktop = environment(
        {"DISPLAY=" + display, "HOME=" + home.url().path(), "XDG_RUNTIME_DIR=" + runtime,
         "XDG_CACHE_HOME=" + home.url(".cache").path(), "XDG_CONFIG_HOME=" + home.url(".config").path(),
         "XDG_DATA_HOME=" + home.url(".local/share").path(),
         "XDG_STATE_HOME=" + home.url(".local/state").path()});
    std::vector<pid_t> helpers = {
        spawn({"Xvfb", display, "-screen", "0", "1400x900x24", "-nolisten", "tcp"}, desktop)};
    std::this_thread::sleep_for(1500ms);
    helpers.push_back(spawn({"openbox"}, desktop));
    helpers.push_back(
        spawn({"trayer", "--edge", "top", "--align", "right", "--SetDockType", "true"}, desktop));
    std::this_thread::sleep_for(1500ms);

    const pid_t program =
        spawn({"dbus-run-session", "--config-file=" KORVANE_TEST_BUS, "--", korvane}, desktop);
    const pid_t idle = spawn({"sleep", "1000"}, desktop);
    std::this_thread::sleep_for(8s);
    // Closed, as a person closes it: Korvane stays in the tray.
    const std::string prefix = "DISPLAY=" + display + " ";
    run(prefix +
        "xdotool search --sync --onlyvisible --name '^Korvane$' windowactivate --sync >/dev/null 2>&1");
    run(prefix + "xdotool key --clearmodifiers alt+F4");
    std::this_thread::sleep_for(5s);

    // The program itself, not the session bus that it runs in, nor another run of it on this machine.
    pid_t korvanePid = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (comm >> name && name == "korvane" && parentOf(entry.path()) == program)
            korvanePid = static_cast<pid_t>(std::stoi(entry.path().filename().string()));
    }
    Scorecard card;
    if (korvanePid == 0) {
        card.atMost("Korvane stayed in the tray", 1, 0);
        return card.exitCode();
    }
    const double startMemory = residentMegabytes(korvanePid);
    const double startKorvane = cpuSeconds(korvanePid), startIdle = cpuSeconds(idle);
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(125s);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double korvaneShare = (cpuSeconds(korvanePid) - startKorvane) / elapsed * 100;
    const double idleShare = (cpuSeconds(idle) - startIdle) / elapsed * 100;
    const double growth = residentMegabytes(korvanePid) - startMemory;

    stop(program);
    stop(idle);
    for (auto helper = helpers.rbegin(); helper != helpers.rend(); ++helper)
        stop(*helper);

    Scorecard::figure("an idle sleep, % of a core", idleShare);
    card.atMost("Korvane in the tray, % of a core", korvaneShare, 0.1);
    card.atMost("Korvane's memory growth over two minutes, MB", growth, 2.0);
    return card.exitCode();
}

} // namespace

int main() {
    try {
        return measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
