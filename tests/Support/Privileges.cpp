#include "Support/Privileges.h"

#include "Host/FileError.h"
#include "Support/Programs.h"

#include <cerrno>
#include <cstdlib>

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace korvane::testing {

UnprivilegedUser::UnprivilegedUser(const TemporaryHome& home) : wasRoot_(geteuid() == 0) {
    constexpr uid_t nobody = 65534;
    if (wasRoot_) {
        runProgram({"chown", "-hR", std::to_string(nobody), home.url("..").path()});
        if (seteuid(nobody) != 0) {
            throw FileError(errno, home.url());
        }
    }
}

UnprivilegedUser::~UnprivilegedUser() {
    if (wasRoot_) {
        if (seteuid(0) != 0) {
            std::abort();
        }
        // Changing the user cleared this, and the leak checker needs it.
        prctl(PR_SET_DUMPABLE, 1);
    }
}

PrivateMounts::PrivateMounts()
    : isAvailable_(unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {}

PrivateMounts::~PrivateMounts() {
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
        umount2(target->path().c_str(), MNT_DETACH);
    }
}

void PrivateMounts::bind(const FileURL& source, const FileURL& target) {
    add(source.path().c_str(), target, nullptr, MS_BIND, nullptr);
}

void PrivateMounts::tmpfs(const FileURL& target, const char* options) {
    add("tmpfs", target, "tmpfs", 0, options);
}

void PrivateMounts::readOnly(const FileURL& target) {
    bind(target, target);
    if (mount(nullptr, target.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        throw FileError(errno, target);
    }
}

void PrivateMounts::add(const char* source, const FileURL& target, const char* type, unsigned long flags,
                        const char* options) {
    if (!isAvailable_ || mount(source, target.path().c_str(), type, flags, options) != 0) {
        throw FileError(isAvailable_ ? errno : EPERM, target);
    }
    targets_.push_back(target);
}

} // namespace korvane::testing
