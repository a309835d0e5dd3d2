#include "Host/DateText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

struct Digits {
    std::string year, month, day, hour, minute, second, millisecond;
};

std::string padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// How the fraction of a second is dropped.
enum class Precision {
    /// Rounded, because a double holds most decimal fractions as a little less than they are.
    nearestMillisecond,
    /// Cut, as a clock shows the time: 08:03:09.9996 is still 08:03:09.
    wholeSecond,
};

Digits utcDigits(Date date, Precision precision) {
    using namespace std::chrono;
    const double given = date.unixSeconds();
    const double held = Date::fromUnixSeconds(std::isnan(given) ? 0 : given).unixSeconds();
    const auto milliseconds = precision == Precision::nearestMillisecond
                                  ? std::llround(held * 1000)
                                  : static_cast<long long>(std::floor(held)) * 1000;
    const sys_time<std::chrono::milliseconds> instant{std::chrono::milliseconds(milliseconds)};
    const auto midnight = floor<days>(instant);
    const year_month_day calendar(midnight);
    const hh_mm_ss time(instant - midnight);
    return {.year = padded(static_cast<int>(calendar.year()), 4),
            .month = padded(static_cast<unsigned>(calendar.month()), 2),
            .day = padded(static_cast<unsigned>(calendar.day()), 2),
            .hour = padded(time.hours().count(), 2),
            .minute = padded(time.minutes().count(), 2),
            .second = padded(time.seconds().count(), 2),
            .millisecond = padded(time.subseconds().count(), 3)};
}

} // namespace

std::string iso8601Text(Date date) {
    const Digits utc = utcDigits(date, Precision::nearestMillisecond);
    return utc.year + '-' + utc.month + '-' + utc.day + 'T' + utc.hour + ':' + utc.minute + ':' + utc.second +
           '.' + utc.millisecond + 'Z';
}

std::string fileNameTimestamp(Date date) {
    const Digits utc = utcDigits(date, Precision::wholeSecond);
    return utc.year + utc.month + utc.day + '-' + utc.hour + utc.minute + utc.second;
}

} // namespace korvane
