#include "CleanerCore/Insights/FileDigests.h"

#include "Host/Sha256.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::int64_t longestSample = 65'536;
constexpr std::int64_t chunkLength = 1'048'576;

struct SamplePlan {
    std::int64_t length;
    std::vector<std::int64_t> offsets;
};

SamplePlan samplePlan(std::int64_t size) {
    SamplePlan plan{std::min(size, longestSample), {0}};
    if (const std::int64_t middle = (size - plan.length) / 2; middle > 0) {
        plan.offsets.push_back(middle);
    }
    return plan;
}

} // namespace

std::int64_t sampledBytes(const FileRecord& record) {
    const SamplePlan plan = samplePlan(record.logicalSizeBytes());
    return plan.length * std::ssize(plan.offsets);
}

std::optional<std::string> sampledFingerprint(const FileRecord& record, const FileManager& fileManager,
                                              const std::stop_token& stop) {
    const auto file = fileManager.openFile(record.url, record.status);
    const SamplePlan plan = samplePlan(record.logicalSizeBytes());
    std::string sample(plan.length, '\0');
    Sha256 hasher;
    hasher.update("size:" + std::to_string(record.logicalSizeBytes()));
    for (const std::int64_t offset : plan.offsets) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        file->read(offset, sample);
        hasher.update("offset:" + std::to_string(offset) + ":bytes:" + std::to_string(plan.length));
        hasher.update(sample);
    }
    return lowercaseHex(hasher.finalize());
}

std::optional<std::string> contentHash(const FileRecord& record, const FileManager& fileManager,
                                       const std::stop_token& stop) {
    const auto file = fileManager.openFile(record.url, record.status);
    const std::int64_t size = record.logicalSizeBytes();
    std::string chunk;
    Sha256 hasher;
    for (std::int64_t offset = 0; offset < size && !stop.stop_requested(); offset += chunkLength) {
        chunk.resize(std::min(size - offset, chunkLength));
        file->read(offset, chunk);
        hasher.update(chunk);
    }
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    file->verifyUnchanged();
    return lowercaseHex(hasher.finalize());
}

} // namespace korvane
