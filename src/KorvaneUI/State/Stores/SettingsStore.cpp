#include "KorvaneUI/State/Stores/SettingsStore.h"

namespace korvane {

void SettingsStore::clearLastErrorMessage() {
    if (lastErrorMessage_) {
        lastErrorMessage_.reset();
        emit lastErrorMessageChanged();
    }
}

void SettingsStore::report(QString message) {
    lastErrorMessage_ = std::move(message);
    emit lastErrorMessageChanged();
}

} // namespace korvane
