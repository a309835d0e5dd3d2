#include "KorvaneUI/State/Operations/Mailbox.h"

#include <QCoreApplication>
#include <QEvent>

namespace korvane {

void Mailbox::post(std::function<void()> call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(std::move(call));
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
