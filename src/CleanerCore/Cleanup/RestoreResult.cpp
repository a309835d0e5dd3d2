#include "CleanerCore/Cleanup/RestoreResult.h"

#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void restoredMembers(auto& item, auto visit) {
    visit("cleanedItem", item.cleanedItem);
    visit("restoredURL", item.restoredURL);
}

void failedMembers(auto& item, auto visit) {
    visit("cleanedItem", item.cleanedItem);
    visit("reason", item.reason);
}

void resultMembers(auto& result, auto visit) {
    visit("restoredItems", result.restoredItems);
    visit("failedItems", result.failedItems);
    visit("wasCancelled", result.wasCancelled);
}

} // namespace

void to_json(Json& json, const RestoredCleanedItem& item) {
    restoredMembers(item, memberWriter(json));
}

void from_json(const Json& json, RestoredCleanedItem& item) {
    restoredMembers(item, memberReader(json));
}

void to_json(Json& json, const FailedRestoreItem& item) {
    failedMembers(item, memberWriter(json));
}

void from_json(const Json& json, FailedRestoreItem& item) {
    failedMembers(item, memberReader(json));
}

void to_json(Json& json, const RestoreResult& result) {
    resultMembers(result, memberWriter(json));
}

void from_json(const Json& json, RestoreResult& result) {
    resultMembers(result, memberReader(json));
}

} // namespace korvane
