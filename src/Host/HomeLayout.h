#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class UserFolderKind { downloads, desktop, documents, movies, pictures, music };

struct UserFolder {
    UserFolderKind kind = UserFolderKind::downloads;
    FileURL url;

    bool operator==(const UserFolder&) const = default;
};

/// A folder with one entry for each packaged application, and the way from an entry to its cache.
struct ContainerFamily {
    FileURL parent;
    std::string relativeCachePath;
};

/// Where this host keeps things, for one home.
struct HomeLayout {
    /// The environment's base folders; a missing or relative one means its default.
    struct Variables {
        std::string cacheHome;
        std::string configHome;
        std::string dataHome;
        std::string temporaryFolder;
    };

    /// The real home: `$HOME`, else the account's, with the XDG variables. Resolved once.
    static const HomeLayout& current();
    /// Any other home. The XDG variables describe the real one only, so they are not read.
    static HomeLayout forHome(const FileURL& home);
    static HomeLayout make(const FileURL& home, const Variables& variables);

    std::uint32_t userId = 0;

    // These five have their links resolved.
    FileURL home;
    FileURL cacheFolder;
    FileURL configFolder;
    FileURL dataFolder;
    FileURL temporaryFolder;

    FileURL applicationCacheFolder() const { return cacheFolder.appending("Korvane"); }
    FileURL applicationDataFolder() const { return dataFolder.appending("Korvane"); }
    FileURL trashFolder() const { return dataFolder.appending("Trash"); }
    FileURL pnpmStore() const { return dataFolder.appending("pnpm/store"); }

    /// Those that are not switched off, whether or not they exist.
    std::vector<UserFolder> userFolders;
    /// Without those that repeat an earlier one or lie inside another.
    std::vector<UserFolder> distinctUserFolders() const;

    std::vector<ContainerFamily> containerFamilies;
    std::vector<FileURL> criticalPaths;
    std::vector<FileURL> otherUserAreas;
    /// Never a root themselves, though what lies in one may be the user's own.
    std::vector<FileURL> sharedFolders;

    /// Lower-cased paths at and below which everything is protected user data.
    std::vector<std::string> protectedPathKeys;
    /// Whether a lower-cased name is protected user data wherever it lies.
    static bool isProtectedName(std::string_view name);
};

} // namespace korvane
