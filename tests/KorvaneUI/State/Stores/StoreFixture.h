#pragma once

#include "Desktop/UserDefaults.h"
#include "Host/FileManager.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <optional>

namespace korvane::testing {

/// Settings in a real file, in English.
class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        home.write("settings/Korvane.conf", "korvane.language=en\n");
        restart();
    }

    /// Reads the file afresh. Stores made earlier must not be used again.
    UserDefaults& restart() { return defaults_.emplace(home.url("settings/Korvane.conf")); }
    UserDefaults& defaults() { return *defaults_; }

    /// A file in the place of the settings' folder stops even root from writing.
    void blockWrites() const {
        home.rename("settings", "aside");
        home.file("settings");
    }

    void allowWrites() const {
        home.remove("settings");
        home.rename("aside", "settings");
    }

    static std::string messageOf(const auto& store) {
        return store.lastErrorMessage().value_or("").toStdString();
    }

    const TemporaryHome home;
    const FileManager fileManager{home.layout()};
    Date now{800'000'000};
    const Clock clock = [this] { return now; };

private:
    std::optional<UserDefaults> defaults_;
};

} // namespace korvane::testing
