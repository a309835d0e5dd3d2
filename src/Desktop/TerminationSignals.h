#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <chrono>
#include <memory>
#include <thread>

namespace korvane {

/// Turns SIGTERM, SIGINT and SIGHUP into a signal on the interface thread, so that a run in progress can
/// end and be recorded before the process exits. One object for the process.
///
/// A thread of its own watches that the interface thread takes each such signal up: if it has not within
/// `grace`, the process ends as the signal would have ended it. A run under way is then left as a killed one
/// is, and its journal recovers it at the next launch.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultGrace{3000};

    explicit TerminationSignals(QObject* parent = nullptr) : TerminationSignals(defaultGrace, parent) {}
    explicit TerminationSignals(std::chrono::milliseconds grace, QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void watch();

    const std::chrono::milliseconds grace_;
    int pipe_[2] = {-1, -1};
    // Wakes the watch: a signal came, or the object goes.
    int watchPipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::thread watcher_;
};

} // namespace korvane
