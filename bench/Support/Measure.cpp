#include "bench/Support/Measure.h"

#include "Host/Text.h"
#include "Support/Programs.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <stdexcept>

#include <sys/resource.h>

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

} // namespace korvane::bench
