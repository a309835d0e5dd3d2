#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::bench {

double secondsOf(const std::function<void()>& work);

/// The median of what each contestant returns. They take turns, so a busy moment hits all of them alike.
std::vector<double> medians(int rounds, const std::vector<std::function<double()>>& contestants);

/// The most memory that this process has held so far.
double peakMegabytes();

/// The pointers that exec and posix_spawn take, ending in a null one; they live as long as `texts`.
std::vector<char*> nullTerminated(const std::vector<std::string>& texts);

/// Runs a program to its end, and throws if it fails.
void run(const std::vector<std::string>& arguments);

/// Prints the figures, and remembers whether each met its target.
class Scorecard {
public:
    static void note(std::string_view what, double seconds);
    /// A figure with no target, in the unit that `what` names.
    static void figure(std::string_view what, double value);
    void atMost(std::string_view what, double value, double limit);
    void expect(std::string_view what, bool holds);

    int exitCode() const { return hasMissed_ ? 1 : 0; }

private:
    bool hasMissed_ = false;
};

} // namespace korvane::bench
