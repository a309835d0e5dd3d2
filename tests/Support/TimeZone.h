#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace korvane::testing {

/// While this lives the process keeps its local time in `zone`, a POSIX TZ text such as "JST-9".
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) {
        if (const char* former = std::getenv("TZ")) {
            formerZone_ = former;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

    ~InTimeZone() {
        formerZone_ ? setenv("TZ", formerZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> formerZone_;
};

/// Zones a traveller's laptop may wake up in after a run in UTC.
inline constexpr const char* runZone = "UTC0";
inline constexpr const char* eastZone = "JST-9";
inline constexpr const char* westZone = "PST8";

} // namespace korvane::testing
