#pragma once

#include "Support/TemporaryHome.h"

#include <vector>

namespace korvane::testing {

/// Root ignores file permissions. While this lives, the process and the home belong to an ordinary user.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const TemporaryHome& home);
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    ~UnprivilegedUser();

private:
    bool wasRoot_;
};

/// Mounts that only this process sees, undone with this object. Declare it after the home.
class PrivateMounts {
public:
    static constexpr const char* refusal =
        "mounts here need root, or a kernel that gives this user a user and mount namespace";

    PrivateMounts();
    PrivateMounts(const PrivateMounts&) = delete;
    ~PrivateMounts();

    /// Where this is false, end the test with `return runInAMountNamespace();`.
    bool isAvailable() const { return isAvailable_; }

    void bind(const FileURL& source, const FileURL& target);
    void tmpfs(const FileURL& target, const char* options = "size=16m");
    /// The folder as it stands, where nothing can be written.
    void readOnly(const FileURL& target);

private:
    void add(const char* source, const FileURL& target, const char* type, unsigned long flags,
             const char* options);

    bool isAvailable_;
    std::vector<FileURL> targets_;
};

/// Runs the current test again in a child with a user and a mount namespace of its own, as the kernel gives
/// an ordinary user, and takes its result as this test's: passed, failed with what it printed, or skipped
/// with its reason. Where the kernel refuses the namespace, or the test already runs in one, skips with the
/// reason. In the child the user keeps its own id, and of root's powers only that of mounting.
void runInAMountNamespace();

} // namespace korvane::testing
