#include "Host/ProcessReadings.h"

#include "Host/Directory.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Text.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>

#include <unistd.h>

namespace korvane {
namespace {

std::optional<std::int32_t> processNumber(std::string_view name) {
    std::int32_t number = 0;
    const auto result = std::from_chars(name.begin(), name.end(), number);
    return result.ec == std::errc() && result.ptr == name.end() && number > 0 ? std::optional(number)
                                                                              : std::nullopt;
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

// cgroup v2 has one line, "0::/path"; with v1 the systemd hierarchy names the unit.
std::string unitOf(std::string_view cgroup) {
    std::string_view found;
    for (const std::string_view line : split(cgroup, '\n')) {
        const auto first = line.find(':');
        const auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        if (!controllers.empty() && controllers != "name=systemd")
            continue;
        const std::string_view path = line.substr(second + 1);
        const auto slash = path.rfind('/');
        found = slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    return std::string(found);
}

std::optional<ProcessReading> readProcessEntry(const Directory& proc, const FileURL& procRoot,
                                               const std::string& entry, std::int32_t pid) {
    try {
        const FileURL folder = procRoot.appending(entry);
        auto reading = parseProcessStat(readFile(folder.appending("stat"), 4096),
                                        static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)));
        if (!reading || reading->processIdentifier != pid)
            return std::nullopt;
        reading->owner = proc.status(entry).owner;
        try {
            reading->unit = unitOf(readFile(folder.appending("cgroup"), 1 << 16));
        } catch (const FileError&) {
            // Without control groups there is no unit to lead.
        }
        return reading;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<ProcessReading> parseProcessStat(std::string_view stat, std::uint64_t pageBytes) {
    // The command sits in parentheses and may hold either of them, so the fields start after the last one.
    const auto open = stat.find('(');
    const auto close = stat.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    const auto pid = processNumber(trimmed(stat.substr(0, open)));
    std::vector<std::string_view> fields;
    for (const std::string_view field : split(stat.substr(close + 1), ' '))
        if (!field.empty())
            fields.push_back(trimmed(field));
    // State, ppid, ... utime is the 14th field of the line, so the 12th after the command.
    if (!pid || fields.size() < 22)
        return std::nullopt;
    const auto number = [&](std::size_t index) { return parseUnsigned(fields[index]); };
    const auto parent = number(1), user = number(11), system = number(12), start = number(19),
               pages = number(21);
    if (!parent || !user || !system || !start || !pages)
        return std::nullopt;
    ProcessReading reading;
    reading.processIdentifier = *pid;
    reading.parentProcessIdentifier = static_cast<std::int32_t>(
        std::min<unsigned long long>(*parent, std::numeric_limits<std::int32_t>::max()));
    reading.cpuTicks = saturatingAdd(*user, *system);
    reading.startTicks = *start;
    reading.residentBytes =
        *pages > std::numeric_limits<std::uint64_t>::max() / std::max<std::uint64_t>(pageBytes, 1)
            ? std::numeric_limits<std::uint64_t>::max()
            : *pages * pageBytes;
    reading.hasEnded = fields[0] == "Z" || fields[0] == "X" || fields[0] == "x";
    return reading;
}

std::optional<ProcessReading> readProcess(std::int32_t processIdentifier, const FileURL& procRoot) {
    if (processIdentifier <= 0)
        return std::nullopt;
    try {
        const Directory proc = Directory::open(procRoot);
        return readProcessEntry(proc, procRoot, std::to_string(processIdentifier), processIdentifier);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::vector<ProcessReading> userProcesses(std::uint32_t owner, const FileURL& procRoot) {
    std::vector<ProcessReading> found;
    try {
        const Directory proc = Directory::open(procRoot);
        for (const std::string& entry : proc.list().names) {
            const auto pid = processNumber(entry);
            if (!pid)
                continue;
            if (auto reading = readProcessEntry(proc, procRoot, entry, *pid);
                reading && reading->owner == owner)
                found.push_back(std::move(*reading));
        }
    } catch (const FileError&) {
        return {};
    }
    std::ranges::sort(found, {}, &ProcessReading::processIdentifier);
    return found;
}

std::optional<double> bootTime(const FileURL& procRoot) {
    try {
        const std::string stat = readFile(procRoot.appending("stat"), 1 << 20);
        for (const std::string_view line : split(stat, '\n')) {
            if (line.starts_with("btime "))
                if (const auto seconds = parseUnsigned(trimmed(line.substr(6))))
                    return static_cast<double>(*seconds);
        }
    } catch (const FileError&) {
    }
    return std::nullopt;
}

std::uint64_t clockTicksPerSecond() {
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? static_cast<std::uint64_t>(ticks) : 100;
}

std::uint64_t physicalMemoryBytes() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) : 0;
}

std::int64_t processorCount() {
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? count : 1;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::int32_t currentProcessIdentifier() {
    return static_cast<std::int32_t>(getpid());
}

std::uint32_t currentUserIdentifier() {
    return static_cast<std::uint32_t>(getuid());
}

} // namespace korvane
