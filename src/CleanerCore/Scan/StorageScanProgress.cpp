#include "CleanerCore/Scan/StorageScanProgress.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

void members(auto& progress, auto visit) {
    visit("currentURL", progress.currentURL);
    visit("completedLocations", progress.completedLocations);
    visit("totalLocations", progress.totalLocations);
    visit("completedItems", progress.completedItems);
    visit("completedItemsInCurrentLocation", progress.completedItemsInCurrentLocation);
    visit("totalItemsInCurrentLocation", progress.totalItemsInCurrentLocation);
    visit("foundCandidates", progress.foundCandidates);
    visit("skippedItems", progress.skippedItems);
    visit("fractionCompleted", progress.fractionCompleted);
}

double clampedFraction(double fraction) {
    return fraction > 0 ? std::min(fraction, 1.0) : 0;
}

} // namespace

StorageScanProgress StorageScanProgress::make(StorageScanProgress fields) {
    for (std::int64_t* count :
         {&fields.completedLocations, &fields.totalLocations, &fields.completedItems,
          &fields.completedItemsInCurrentLocation, &fields.foundCandidates, &fields.skippedItems}) {
        *count = atLeastZero(*count);
    }
    if (auto& total = fields.totalItemsInCurrentLocation) {
        total = atLeastZero(*total);
    }
    fields.fractionCompleted = clampedFraction(fields.fractionCompleted);
    return fields;
}

int StorageScanProgress::percentComplete() const {
    return static_cast<int>(std::lround(clampedFraction(fractionCompleted) * 100));
}

void to_json(Json& json, const StorageScanProgress& progress) {
    members(progress, memberWriter(json));
}

void from_json(const Json& json, StorageScanProgress& progress) {
    members(progress, memberReader(json));
}

} // namespace korvane
