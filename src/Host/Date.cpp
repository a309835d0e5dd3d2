#include "Host/Date.h"

#include "Host/JsonCoding.h"

#include <algorithm>
#include <ctime>

namespace korvane {
namespace {

constexpr double referenceDateInUnixSeconds = 978'307'200;
constexpr double earliest = -62'135'596'800 - referenceDateInUnixSeconds;
constexpr double latest = 253'402'300'799 - referenceDateInUnixSeconds;

} // namespace

Date Date::now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return fromUnixSeconds(static_cast<double>(time.tv_sec), static_cast<double>(time.tv_nsec) / 1e9);
}

Date Date::fromUnixSeconds(double seconds, double fraction) {
    return {std::clamp(seconds - referenceDateInUnixSeconds + fraction, earliest, latest)};
}

double Date::unixSeconds() const {
    return secondsSinceReferenceDate + referenceDateInUnixSeconds;
}

void to_json(Json& json, Date date) {
    json = date.secondsSinceReferenceDate;
}

void from_json(const Json& json, Date& date) {
    const auto seconds = decode<double>(json);
    if (!(seconds >= earliest && seconds <= latest)) {
        throw DecodingError("Expected a date in the years 1 to 9999");
    }
    date.secondsSinceReferenceDate = seconds;
}

} // namespace korvane
