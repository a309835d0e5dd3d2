#include "KorvaneUI/State/Operations/Mailbox.h"

#include <QCoreApplication>
#include <QEvent>

namespace korvane {

void Mailbox::post(std::function<void()> call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(std::move(call));
    // Qt's event queue is locked with a mutex that ThreadSanitizer cannot see, so posts from two workers are
    // ordered by one it can.
    static std::mutex posting;
    const std::scoped_lock postingLock(posting);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Mailbox::deliver() {
    while (const auto call = takeNext()) {
        call();
    }
}

std::function<void()> Mailbox::takeNext() {
    const std::scoped_lock lock(mutex_);
    if (calls_.empty()) {
        return nullptr;
    }
    auto call = std::move(calls_.front());
    calls_.pop_front();
    return call;
}

} // namespace korvane
