#pragma once

#include "Host/Json.h"
#include "KorvaneUI/State/Stores/SettingsStore.h"

#include <functional>
#include <optional>
#include <string>

namespace korvane {

/// A store whose value is one JSON document. A document that cannot be read is moved to a backup key, and is
/// never replaced without that.
class DocumentStore : public SettingsStore {
    Q_OBJECT

protected:
    enum class Backup {
        /// Left alone until another unreadable document takes its place.
        lasting,
        /// Removed by the next load or save. If it is readable and the document is gone, it is restored.
        transient,
    };

    struct Document {
        std::string key;
        Backup backup;
        QString (KorvaneCopy::*loadFailure)(const QString&) const;
        QString (KorvaneCopy::*saveFailure)(const QString&) const;
    };

    /// Takes the document's value over, or throws DecodingError and changes nothing.
    using Reader = std::function<void(const Json&)>;

    DocumentStore(UserDefaults& defaults, Document document);

    void load(const Reader& read);
    // These two clear the last message. When they fail they report why, change nothing and answer false.
    bool save(const Json& value);
    bool erase();

private:
    struct Unreadable {
        std::string text;
        QString reason;
    };

    static std::optional<Unreadable> tryReading(const std::string& text, const Reader& read);

    std::string backupKey() const { return document_.key + ".malformedBackup"; }
    bool tryReplacing(const std::optional<std::string>& text);
    void replace(const std::optional<std::string>& text);

    Document document_;
    /// Set for as long as the document under the key still needs its backup.
    std::optional<Unreadable> unreadable_;
};

} // namespace korvane
