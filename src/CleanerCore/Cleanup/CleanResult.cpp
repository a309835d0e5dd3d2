#include "CleanerCore/Cleanup/CleanResult.h"

#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void cleanedMembers(auto& item, auto visit) {
    visit("candidate", item.candidate);
    visit("destinationURL", item.destinationURL);
    visit("restoreSourceRootURL", item.restoreSourceRootURL);
    visit("restoreSourceIdentity", item.restoreSourceIdentity);
}

void failedMembers(auto& item, auto visit) {
    visit("candidate", item.candidate);
    visit("reason", item.reason);
}

void resultMembers(auto& result, auto visit) {
    visit("cleanedItems", result.cleanedItems);
    visit("failedItems", result.failedItems);
    visit("wasCancelled", result.wasCancelled);
}

} // namespace

void to_json(Json& json, const CleanedItem& item) {
    cleanedMembers(item, memberWriter(json));
}

void from_json(const Json& json, CleanedItem& item) {
    cleanedMembers(item, memberReader(json));
}

void to_json(Json& json, const FailedCleanItem& item) {
    failedMembers(item, memberWriter(json));
}

void from_json(const Json& json, FailedCleanItem& item) {
    failedMembers(item, memberReader(json));
}

void to_json(Json& json, const CleanResult& result) {
    resultMembers(result, memberWriter(json));
}

void from_json(const Json& json, CleanResult& result) {
    resultMembers(result, memberReader(json));
}

} // namespace korvane
