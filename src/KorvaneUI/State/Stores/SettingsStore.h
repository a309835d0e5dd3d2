#pragma once

#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QObject>
#include <QString>

#include <optional>

namespace korvane {

/// A store over the settings. It publishes a change only once that is saved, and says why when it is not.
class SettingsStore : public QObject {
    Q_OBJECT

public:
    std::optional<QString> lastErrorMessage() const { return lastErrorMessage_; }
    void clearLastErrorMessage();

signals:
    /// Also for a failure that repeats the last one, whose message may have been dismissed since.
    void lastErrorMessageChanged();

protected:
    explicit SettingsStore(UserDefaults& defaults) : defaults_(defaults) {}

    UserDefaults& defaults() const { return defaults_; }
    /// In the language now in force.
    KorvaneCopy copy() const { return KorvaneCopy(currentLanguage(defaults_)); }
    void report(QString message);

private:
    UserDefaults& defaults_;
    std::optional<QString> lastErrorMessage_;
};

} // namespace korvane
