#pragma once

#include "Host/Json.h"

#include <compare>
#include <functional>

namespace korvane {

/// An instant, counted from 2001-01-01 00:00:00 UTC as Korvane's files count it.
struct Date {
    double secondsSinceReferenceDate = 0;

    static Date now();
    /// Held to the years 1 to 9999: a file may claim any time, and its date must still read back.
    static Date fromUnixSeconds(double seconds, double fraction = 0);
    double unixSeconds() const;

    Date operator+(double seconds) const { return {secondsSinceReferenceDate + seconds}; }
    Date operator-(double seconds) const { return {secondsSinceReferenceDate - seconds}; }
    double operator-(Date other) const { return secondsSinceReferenceDate - other.secondsSinceReferenceDate; }

    auto operator<=>(const Date&) const = default;
};

using Clock = std::function<Date()>;

/// A JSON number. One outside the years 1 to 9999 fails to decode.
void to_json(Json& json, Date date);
void from_json(const Json& json, Date& date);

} // namespace korvane
