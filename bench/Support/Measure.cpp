#include "bench/Support/Measure.h"

#include "Host/Text.h"
#include "Support/Programs.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane::bench {
namespace {

void print(std::string_view what, const std::string& figure) {
    std::cout << "  " << std::left << std::setw(58) << what << figure << std::endl;
}

} // namespace

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> medians(int rounds, const std::vector<std::function<double()>>& contestants) {
    std::vector<std::vector<double>> samples(contestants.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t index = 0; index < contestants.size(); ++index) {
            samples[index].push_back(contestants[index]());
        }
    }
    std::vector<double> result;
    for (auto& values : samples) {
        std::sort(values.begin(), values.end());
        result.push_back(values[values.size() / 2]);
    }
    return result;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void run(const std::vector<std::string>& arguments) {
    if (const auto result = testing::runProgram(arguments); result.exitCode != 0) {
        throw std::runtime_error(arguments.front() + " failed: " + result.output);
    }
}

void Scorecard::note(std::string_view what, double seconds) {
    print(what, fixedText(seconds * 1000, 1) + " ms");
}

void Scorecard::figure(std::string_view what, double value) {
    print(what, fixedText(value, 2));
}

void Scorecard::atMost(std::string_view what, double value, double limit) {
    hasMissed_ = hasMissed_ || value > limit;
    print(what,
          fixedText(value, 2) + " (at most " + fixedText(limit, 2) + (value > limit ? ") MISSED" : ")"));
}

void Scorecard::expect(std::string_view what, bool holds) {
    hasMissed_ = hasMissed_ || !holds;
    print(what, holds ? "yes" : "NO");
}

std::vector<char*> nullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const auto& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

OwnDisplay::OwnDisplay(const std::string& screen) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    // The server writes the number of the display that it took to this descriptor once it listens there.
    const int toServer = 3;
    const std::vector<std::string> arguments = {
        "Xvfb", "-displayfd", std::to_string(toServer), "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv = nullTerminated(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], toServer);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    pid_ = pid;
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (pollfd ready{pipe[0], POLLIN, 0}; std::chrono::steady_clock::now() < deadline;) {
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char byte = 0;
        if (::read(pipe[0], &byte, 1) != 1 || byte == '\n')
            break;
        number += byte;
    }
    ::close(pipe[0]);
    if (number.empty()) {
        stop();
        throw std::runtime_error("Xvfb named no display");
    }
    name_ = ":" + number;
}

OwnDisplay::~OwnDisplay() {
    stop();
}

void OwnDisplay::stop() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int tries = 0; waitpid(pid_, &status, WNOHANG) == 0; ++tries) {
        if (tries == 100)
            ::kill(pid_, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    pid_ = 0;
}

} // namespace korvane::bench
