#pragma once

#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane {

inline void PrintTo(const CleanupAuditChainReport& report, std::ostream* stream) {
    *stream << rawValue(report.status) << ", " << report.verifiedEntryCount << " verified, "
            << report.unverifiableEntryCount << " unverifiable";
}

} // namespace korvane

namespace korvane::testing::audit {

using Entries = std::vector<CleanupAuditEntry>;

inline CleanedItem trashedItem(const std::string& name, std::int64_t size) {
    return {.candidate =
                CleanupCandidate::make({.url = FileURL("/home/u/.cache/" + name), .sizeBytes = size}),
            .destinationURL = FileURL("/home/u/.local/share/Trash/files/" + name)};
}

/// A cleanup of one item, in storage form and without a link.
inline CleanupAuditEntry entryAt(double seconds) {
    return {.id = Uuid::random(),
            .occurredAt = {seconds},
            .mode = CleaningMode::moveToTrash,
            .cleanedItems = {trashedItem("item", 100)}};
}

/// Linked, at the times `count` down to 1.
inline Entries chainOf(int count) {
    Entries entries;
    for (int time = count; time > 0; --time) {
        entries.push_back(entryAt(time));
    }
    return CleanupAuditEntry::rechained(std::move(entries));
}

inline std::vector<double> timesOf(const Entries& entries) {
    std::vector<double> times;
    for (const auto& entry : entries) {
        times.push_back(entry.occurredAt.secondsSinceReferenceDate);
    }
    return times;
}

inline CleanupAuditChainReport intact(std::int64_t count) {
    return {.verifiedEntryCount = count};
}

inline std::string nestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A store in a home of its own.
struct Log {
    TemporaryHome home;
    CleanupAuditStore store{home.url("data/log"), [] { return Date::fromUnixSeconds(1'700'000'000.9); }};

    void write(std::string_view bytes) const { home.write("data/log", bytes); }
    std::string bytes() const { return home.read("data/log"); }
    Entries entries() const { return decode<Entries>(Json::parse(bytes())); }

    std::vector<std::string> otherNames() const {
        auto names = home.names("data");
        std::erase(names, "log");
        return names;
    }

    std::vector<std::string> otherContents() const {
        std::vector<std::string> contents;
        for (const std::string& name : otherNames()) {
            contents.push_back(home.read("data/" + name));
        }
        return contents;
    }
};

} // namespace korvane::testing::audit
