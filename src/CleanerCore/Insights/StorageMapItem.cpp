#include "CleanerCore/Insights/StorageMapItem.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void members(auto& item, auto visit) {
    visit("id", item.id);
    visit("url", item.url);
    visit("displayName", item.displayName);
    visit("sizeBytes", item.sizeBytes);
    visit("itemCount", item.itemCount);
    visit("isTruncated", item.isTruncated);
}

} // namespace

StorageMapItem StorageMapItem::make(StorageMapItem fields) {
    fields.id = fields.url.identifierText();
    fields.sizeBytes = atLeastZero(fields.sizeBytes);
    fields.itemCount = atLeastZero(fields.itemCount);
    return fields;
}

void to_json(Json& json, const StorageMapItem& item) {
    members(item, memberWriter(json));
}

void from_json(const Json& json, StorageMapItem& item) {
    members(item, memberReader(json));
}

} // namespace korvane
