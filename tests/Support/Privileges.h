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
    static constexpr const char* refusal = "mounts here need root, and a kernel that gives a mount namespace";

    PrivateMounts();
    PrivateMounts(const PrivateMounts&) = delete;
    ~PrivateMounts();

    /// Where this is false, skip the test with `refusal`.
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

} // namespace korvane::testing
