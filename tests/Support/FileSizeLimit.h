#pragma once

#include "Support/TemporaryHome.h"

#include <csignal>
#include <string>

#include <sys/resource.h>

namespace korvane::testing {

/// While this lives no write takes a file of the process past `bytes`: it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former_);
        const rlimit limit{bytes, former_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerHandler_);
    }

    /// The size of the run journal that lies in `folder` of `home`, which can then grow no more.
    static rlim_t ofJournalIn(const TemporaryHome& home, const std::string& folder) {
        for (const std::string& name : home.names(folder)) {
            if (name.find(".unfinished-") != std::string::npos) {
                return home.read(folder + "/" + name).size();
            }
        }
        return RLIM_INFINITY;
    }

private:
    rlimit former_{};
    void (*formerHandler_)(int);
};

} // namespace korvane::testing
