#include "Host/DateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace korvane::testing {
namespace {

/// While this lives the process is in a zone nine hours ahead of UTC.
class SeoulTime {
public:
    SeoulTime() {
        if (const char* zone = std::getenv("TZ")) {
            formerZone_ = zone;
        }
        setenv("TZ", "KST-9", 1);
        tzset();
    }

    ~SeoulTime() {
        formerZone_ ? setenv("TZ", formerZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> formerZone_;
};

TEST(DateText, IsInUtcAndStaysWithinFourDigitYears) {
    const SeoulTime zone;
    const struct {
        double seconds;
        const char* text;
        const char* stamp;
    } cases[] = {
        {769161789.25, "2025-05-17T08:03:09.250Z", "20250517-080309"},
        {769161789.001, "2025-05-17T08:03:09.001Z", "20250517-080309"},
        {769161789.9, "2025-05-17T08:03:09.900Z", "20250517-080309"},
        {769161789.9996, "2025-05-17T08:03:10.000Z", "20250517-080309"},
        {730913400, "2024-02-29T15:30:00.000Z", "20240229-153000"},
        {-0.0004, "2001-01-01T00:00:00.000Z", "20001231-235959"},
        {-978307200.75, "1969-12-31T23:59:59.250Z", "19691231-235959"},
        {1e300, "9999-12-31T23:59:59.000Z", "99991231-235959"},
        {-HUGE_VAL, "0001-01-01T00:00:00.000Z", "00010101-000000"},
        {std::nan(""), "1970-01-01T00:00:00.000Z", "19700101-000000"},
    };
    for (const auto& [seconds, text, stamp] : cases) {
        EXPECT_EQ(iso8601Text(Date{seconds}), text);
        EXPECT_EQ(fileNameTimestamp(Date{seconds}), stamp);
    }
}

} // namespace
} // namespace korvane::testing
