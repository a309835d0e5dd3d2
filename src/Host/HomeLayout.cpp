#include "Host/HomeLayout.h"

#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Links.h"
#include "Host/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

constexpr std::array criticalSystemPaths{
    "/boot", "/lib", "/lib32", "/lib64",   "/opt",     "/proc",      "/run",       "/sys",
    "/snap", "/nix", "/media", "/var/lib", "/var/log", "/var/cache", "/var/spool", "/var/mail"};
constexpr std::array homesOfUsers{"/home", "/var/home", "/root"};
// Every user's files, or other volumes, lie in these.
constexpr std::array sharedSystemFolders{"/tmp", "/var/tmp", "/srv", "/mnt", "/media", "/run/media"};

constexpr std::array protectedInHome{".ssh",         ".gnupg",  ".pki",    ".password-store",
                                     ".thunderbird", "Maildir", "Dropbox", "Nextcloud"};
constexpr std::array protectedInDataFolder{"keyrings", "kwalletd", "evolution", "Korvane", "Trash"};
constexpr std::array<std::string_view, 4> protectedSuffixes{".kdbx", ".qcow2", ".vdi", ".vmdk"};

constexpr std::string_view defaultDataFolder = ".local/share";

struct UserFolderRow {
    UserFolderKind kind;
    std::string_view assignment;
    std::string_view englishName;
};

constexpr std::array<UserFolderRow, 6> userFolderRows{{
    {UserFolderKind::downloads, "XDG_DOWNLOAD_DIR", "Downloads"},
    {UserFolderKind::desktop, "XDG_DESKTOP_DIR", "Desktop"},
    {UserFolderKind::documents, "XDG_DOCUMENTS_DIR", "Documents"},
    {UserFolderKind::movies, "XDG_VIDEOS_DIR", "Videos"},
    {UserFolderKind::pictures, "XDG_PICTURES_DIR", "Pictures"},
    {UserFolderKind::music, "XDG_MUSIC_DIR", "Music"},
}};

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

FileURL realHome() {
    if (const std::string home = variable("HOME"); home.starts_with('/')) {
        return FileURL(home);
    }
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 16384> buffer;
    getpwuid_r(geteuid(), &account, buffer.data(), buffer.size(), &found);
    return found ? FileURL(found->pw_dir) : FileURL();
}

FileURL baseFolder(const std::string& value, const FileURL& fallback) {
    return resolvingSymbolicLinks(value.starts_with('/') ? FileURL(value) : fallback);
}

// The file looks like shell, but only "$HOME/path" and "/path" are allowed in it.
std::optional<FileURL> parseUserFolderValue(std::string_view value, const FileURL& home) {
    FileURL base;
    if (value.starts_with("\"$HOME/") || value.starts_with("\"$HOME\"")) {
        base = home;
        value.remove_prefix(std::string_view("\"$HOME").size());
    } else if (value.starts_with("\"/")) {
        value.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t position = 0; position < value.size() && value[position] != '\0'; ++position) {
        if (value[position] == '"') {
            return base.appending(path);
        }
        if (value[position] == '\\' && position + 1 < value.size() && value[position + 1] != '\0') {
            ++position;
        }
        path += value[position];
    }
    return std::nullopt;
}

// A user folder often links to another disk or folder, and a file manager shows what lies there. Someone
// else's folder stays a link, which no walk follows.
FileURL followedUserFolder(const FileURL& url, std::uint32_t userId) {
    const FileURL target = resolvingSymbolicLinks(url);
    struct stat status {};
    if (target == url || stat(target.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != userId) {
        return url;
    }
    return target;
}

std::vector<UserFolder> readUserFolders(const FileURL& home, const FileURL& configFolder,
                                        std::uint32_t userId) {
    std::string settings;
    try {
        settings = readFile(configFolder.appending("user-dirs.dirs"), 1 << 16);
    } catch (const FileError&) {
        // Many desktops write none; the English names stand.
    }

    std::vector<UserFolder> folders;
    for (const auto& row : userFolderRows) {
        FileURL url = home.appending(row.englishName);
        for (const std::string_view line : split(settings, '\n')) {
            const auto equals = line.find('=');
            if (equals != std::string_view::npos && trimmed(line.substr(0, equals)) == row.assignment) {
                url = parseUserFolderValue(trimmed(line.substr(equals + 1)), home).value_or(url);
            }
        }
        if (resolvingSymbolicLinks(url) != home) {
            folders.push_back({row.kind, followedUserFolder(url, userId)});
        }
    }
    return folders;
}

std::vector<std::string> protectedPathKeysOf(const HomeLayout& layout) {
    std::vector<std::string> keys;
    const auto protect = [&](const FileURL& url) {
        keys.push_back(lowercased(url.path()));
        // These folders are often links into a dotfiles checkout or onto a larger disk.
        if (const FileURL target = resolvingSymbolicLinks(url); !layout.home.isAtOrInside(target)) {
            keys.push_back(lowercased(target.path()));
        }
    };
    for (const char* name : protectedInHome) {
        protect(layout.home.appending(name));
    }
    for (const char* name : protectedInDataFolder) {
        protect(layout.dataFolder.appending(name));
        // Programs started without the user's variables still write here.
        protect(layout.home.appending(defaultDataFolder).appending(name));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

bool isVolumeTrashName(std::string_view name) {
    constexpr std::string_view perUser = ".trash-";
    return name == ".trash" || (name.starts_with(perUser) && parseUnsigned(name.substr(perUser.size())));
}

} // namespace

const HomeLayout& HomeLayout::current() {
    static const HomeLayout layout = make(realHome(), {.cacheHome = variable("XDG_CACHE_HOME"),
                                                       .configHome = variable("XDG_CONFIG_HOME"),
                                                       .dataHome = variable("XDG_DATA_HOME"),
                                                       .temporaryFolder = variable("TMPDIR")});
    return layout;
}

HomeLayout HomeLayout::forHome(const FileURL& home) {
    return make(home, {.temporaryFolder = variable("TMPDIR")});
}

HomeLayout HomeLayout::make(const FileURL& home, const Variables& variables) {
    HomeLayout layout;
    layout.userId = geteuid();
    layout.home = resolvingSymbolicLinks(home);
    layout.cacheFolder = baseFolder(variables.cacheHome, layout.home.appending(".cache"));
    layout.configFolder = baseFolder(variables.configHome, layout.home.appending(".config"));
    layout.dataFolder = baseFolder(variables.dataHome, layout.home.appending(defaultDataFolder));
    layout.temporaryFolder = baseFolder(variables.temporaryFolder, FileURL("/tmp"));
    layout.userFolders = readUserFolders(layout.home, layout.configFolder, layout.userId);
    layout.containerFamilies = {{layout.home.appending(".var/app"), "cache"},
                                {layout.home.appending("snap"), "common/.cache"}};
    for (const char* path : criticalSystemPaths) {
        layout.criticalPaths.emplace_back(path);
    }
    for (const char* path : homesOfUsers) {
        layout.otherUserAreas.emplace_back(path);
    }
    for (const char* path : sharedSystemFolders) {
        layout.sharedFolders.emplace_back(path);
    }
    layout.protectedPathKeys = protectedPathKeysOf(layout);
    return layout;
}

std::vector<UserFolder> HomeLayout::distinctUserFolders() const {
    std::vector<UserFolder> distinct;
    for (const UserFolder& folder : userFolders) {
        const auto holdsIt = [&](const UserFolder& other) { return folder.url.isInside(other.url); };
        const auto isIt = [&](const UserFolder& other) { return folder.url == other.url; };
        if (std::none_of(userFolders.begin(), userFolders.end(), holdsIt) &&
            std::none_of(distinct.begin(), distinct.end(), isIt)) {
            distinct.push_back(folder);
        }
    }
    return distinct;
}

bool HomeLayout::isProtectedName(std::string_view name) {
    return isVolumeTrashName(name) || std::any_of(protectedSuffixes.begin(), protectedSuffixes.end(),
                                                  [&](auto suffix) { return name.ends_with(suffix); });
}

} // namespace korvane
