#include "KorvaneUI/State/Stores/DocumentStore.h"

#include "Desktop/UserDefaults.h"
#include "Host/JsonCoding.h"

namespace korvane {

DocumentStore::DocumentStore(UserDefaults& defaults, Document document)
    : SettingsStore(defaults), document_(std::move(document)) {}

void DocumentStore::load(const Reader& read) {
    auto text = defaults().string(document_.key);
    if (text) {
        unreadable_ = tryReading(*text, read);
    } else if (document_.backup == Backup::transient) {
        if (const auto backup = defaults().string(backupKey()); backup && !tryReading(*backup, read)) {
            text = backup;
        }
    }
    try {
        replace(unreadable_ ? std::nullopt : text);
    } catch (const FileError& error) {
        // Otherwise this was only tidying up, and nothing is lost by leaving it to the next save.
        if (unreadable_) {
            const QString reason = error.what();
            report(
                copy().text("저장된 설정을 불러오거나 백업하지 못해 그대로 두었습니다: " + reason,
                            "Could not load or back up saved settings. They were left unchanged: " + reason));
        }
    }
}

bool DocumentStore::save(const Json& value) {
    return tryReplacing(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool DocumentStore::erase() {
    return tryReplacing(std::nullopt);
}

std::optional<DocumentStore::Unreadable> DocumentStore::tryReading(const std::string& text,
                                                                   const Reader& read) {
    const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return Unreadable{text, "Expected JSON"};
    }
    try {
        read(value);
        return std::nullopt;
    } catch (const DecodingError& error) {
        return Unreadable{text, error.what()};
    }
}

bool DocumentStore::tryReplacing(const std::optional<std::string>& text) {
    try {
        replace(text);
        return true;
    } catch (const FileError& error) {
        report((copy().*document_.saveFailure)(error.what()));
        return false;
    }
}

// One write changes both keys, so the backup exists before the document is gone.
void DocumentStore::replace(const std::optional<std::string>& text) {
    std::vector<UserDefaults::Change> changes{{document_.key, text}};
    if (unreadable_) {
        changes.push_back({backupKey(), unreadable_->text});
    } else if (document_.backup == Backup::transient) {
        changes.push_back({backupKey(), std::nullopt});
    }
    defaults().apply(changes);

    if (const auto backedUp = std::exchange(unreadable_, std::nullopt)) {
        report((copy().*document_.loadFailure)(backedUp->reason));
    } else {
        clearLastErrorMessage();
    }
}

} // namespace korvane
