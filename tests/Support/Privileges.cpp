#include "Support/Privileges.h"

#include "Host/FileError.h"
#include "Support/Programs.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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
    // In a user namespace the flags of the mount that the folder came from are locked: they are kept.
    struct statvfs volume {};
    unsigned long kept = 0;
    if (statvfs(target.path().c_str(), &volume) == 0) {
        kept = volume.f_flag & (ST_NOSUID | ST_NODEV | ST_NOEXEC | ST_NOATIME | ST_NODIRATIME | ST_RELATIME);
    }
    const unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY | kept;
    if (mount(nullptr, target.path().c_str(), nullptr, flags, nullptr) != 0) {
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

namespace {

// Marks the child, which runs in the namespace already.
constexpr const char* inANamespace = "KORVANE_MOUNT_NAMESPACE=1";

/// The lines of `output` from the start of the test named `name` on.
std::string fromTheStartOf(const std::string& output, const std::string& name) {
    const auto start = output.find("[ RUN      ] " + name);
    return start == std::string::npos ? output : output.substr(start);
}

} // namespace

void runInAMountNamespace() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const char* mark = std::getenv("KORVANE_MOUNT_NAMESPACE"); mark && *mark) {
        GTEST_SKIP() << PrivateMounts::refusal << ", and not even in one of its own";
    }

    // All that the child needs is made before it exists: between fork and exec it makes only system calls.
    const std::string filter = "--gtest_filter=" + name;
    const std::string program = "/proc/self/exe";
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        envp.push_back(*variable);
    }
    envp.push_back(const_cast<char*>(inANamespace));
    envp.push_back(nullptr);
    const std::string uidMap = std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1";
    const std::string gidMap = std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1";

    int output[2];
    int refusal[2];
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(refusal, O_CLOEXEC) != 0) {
        FAIL() << "no pipe: " << std::strerror(errno);
    }
    // A test program may run threads, which a process that enters a user namespace may not have: a child has
    // none.
    const pid_t child = fork();
    if (child == 0) {
        const auto refuse = [&](int step) {
            const int reason[2] = {step, errno};
            (void)!write(refusal[1], reason, sizeof reason);
            _exit(127);
        };
        const auto writeFile = [](const char* path, const std::string& text) {
            const int file = open(path, O_WRONLY | O_CLOEXEC);
            const bool written = file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size());
            if (file >= 0) {
                close(file);
            }
            return written;
        };
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            refuse(0);
        }
        if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", uidMap) ||
            !writeFile("/proc/self/gid_map", gidMap)) {
            refuse(1);
        }
        // Only the power to mount goes on through exec: the test must still meet the user's own file modes.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) {
            refuse(2);
        }
        data[CAP_TO_INDEX(CAP_SYS_ADMIN)].inheritable |= CAP_TO_MASK(CAP_SYS_ADMIN);
        if (syscall(SYS_capset, &header, data) != 0 ||
            prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_SYS_ADMIN, 0, 0) != 0) {
            refuse(2);
        }
        execve(program.c_str(), argv.data(), envp.data());
        refuse(3);
    }
    close(output[1]);
    close(refusal[1]);
    std::string printed;
    std::array<char, 4096> buffer;
    for (ssize_t count = 0; (count = read(output[0], buffer.data(), buffer.size())) > 0;) {
        printed.append(buffer.data(), count);
    }
    int reason[2] = {-1, 0};
    const bool refused = read(refusal[0], reason, sizeof reason) == ssize_t(sizeof reason);
    close(output[0]);
    close(refusal[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        FAIL() << "the test could not be run again: " << std::strerror(errno);
    }

    if (refused && reason[0] == 3) {
        FAIL() << "the test program did not start in a user and mount namespace: "
               << std::strerror(reason[1]);
    }
    if (refused) {
        static constexpr const char* steps[] = {"no user and mount namespace", "no own user id in it",
                                                "no power to mount in it"};
        GTEST_SKIP() << PrivateMounts::refusal << ": " << steps[reason[0]] << ": "
                     << std::strerror(reason[1]);
    }
    const std::string run = fromTheStartOf(printed, name);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "in a user and mount namespace of its own:\n" << run;
    } else if (run.find("[  SKIPPED ] " + name) != std::string::npos) {
        GTEST_SKIP() << "in a user and mount namespace of its own:\n" << run;
    } else if (run.find("[       OK ] " + name) == std::string::npos) {
        ADD_FAILURE() << "did not run in a user and mount namespace of its own:\n" << printed;
    }
}

} // namespace korvane::testing
