#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace korvane {

/// Carries calls from any thread to the one that owns it, in order. Those left at its end are dropped.
class Mailbox : public QObject {
    Q_OBJECT

public:
    void post(std::function<void()> call);
    /// Makes the waiting calls now, without the event loop.
    void deliver();

protected:
    void customEvent(QEvent*) override { deliver(); }

private:
    std::function<void()> takeNext();

    // Not Qt's own queue, which cannot be emptied at will and whose locks ThreadSanitizer does not see.
    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
};

} // namespace korvane
