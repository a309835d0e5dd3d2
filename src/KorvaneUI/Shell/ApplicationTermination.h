#pragma once

#include <QObject>

#include <functional>

namespace korvane {

class CleanerViewModel;
class MacInsightsViewModel;

/// The one way out of the program. A cleanup or a restore that runs is cancelled, and the program ends only
/// once its result and its audit entry are written, so that nothing it moved goes unrecorded. An insight
/// cleanup is waited for in the same way.
class ApplicationTermination : public QObject {
    Q_OBJECT

public:
    using Exit = std::function<void()>;

    ApplicationTermination(CleanerViewModel& cleaner, Exit exit, QObject* parent = nullptr)
        : ApplicationTermination(cleaner, nullptr, std::move(exit), parent) {}
    ApplicationTermination(CleanerViewModel& cleaner, MacInsightsViewModel* insights, Exit exit,
                           QObject* parent = nullptr);

    /// Quit, a closed window, SIGTERM or the end of the session. Asking again changes nothing.
    void requestQuit();
    bool isQuitting() const { return quitting_; }

    /// For the last moment before exit: keeps the event loop turning until both view models are settled.
    static void waitUntilSettled(CleanerViewModel& cleaner, MacInsightsViewModel* insights = nullptr);

signals:
    void quitRequested();

private:
    void exitIfSettled();
    bool isSettled() const;

    CleanerViewModel& cleaner_;
    MacInsightsViewModel* insights_;
    const Exit exit_;
    bool quitting_ = false;
    bool exited_ = false;
};

} // namespace korvane
