#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace korvane {

/// Turns SIGTERM, SIGINT and SIGHUP into a signal on the interface thread, so that a run in progress can
/// end and be recorded before the process exits. One object for the process.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace korvane
