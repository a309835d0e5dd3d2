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

/// An X server of the run's own, on a display that the server picks among the free ones, so that nothing is
/// drawn on another program's display. It ends with the object.
class OwnDisplay {
public:
    /// Throws if Xvfb cannot be started or names no display.
    explicit OwnDisplay(const std::string& screen = "1400x900x24");
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay();

    /// Such as ":3".
    const std::string& name() const { return name_; }

private:
    void stop();

    int pid_ = 0;
    std::string name_;
};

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
