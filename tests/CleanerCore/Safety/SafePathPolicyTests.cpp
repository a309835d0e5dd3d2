#include "CleanerCore/Safety/SafePathPolicy.h"
#include "Support/Privileges.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

std::string refusalOf(const SafePathPolicy& policy, const FileURL& url) {
    try {
        policy.validateCleanupTarget(url);
        return "accepted";
    } catch (const CleaningError& error) {
        return error.what();
    }
}

TEST(SafePathPolicy, AcceptsOnlyOrdinaryFoldersAsRoots) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    home.link("link", home.folder(".cache/inner").parent());

    for (const FileURL& url :
         {FileURL("/"), FileURL("/home"), FileURL("/root"), FileURL("/var"), FileURL("/usr/share"),
          FileURL("/var/cache"), FileURL("/proc"), home.url(), home.url(".."), home.folder(".ssh"),
          home.url("missing"), home.file("file"), home.url("link"), home.url("link/inner"), FileURL("/tmp"),
          FileURL("/var/tmp"), FileURL("/srv"), FileURL("/mnt"), FileURL("/media")}) {
        EXPECT_FALSE(SafePathPolicy::isAcceptableScanRoot(url, files)) << url.text();
    }
    for (const FileURL& url : {home.url(".cache"), home.folder("../project/build")}) {
        EXPECT_TRUE(SafePathPolicy::isAcceptableScanRoot(url, files)) << url.text();
    }
}

TEST(SafePathPolicy, ExemptsOnlyTheUsersOwnHomeFromTheSystemsFolders) {
    const TemporaryHome stage;
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    for (const std::string area : {"/home", "/root", "/var/lib"}) {
        for (const char* cache : {"/.cache/x", "/alice/.cache/x", "/bob/.cache/x"}) {
            stage.folder(area + cache);
        }
        mounts.bind(stage.url(area), FileURL(area));
    }
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/root", "/root/.cache", true},
        {"/home/alice", "/home/alice/.cache", true},
        {"/var/lib/alice", "/var/lib/alice/.cache", true},
        {"/home/alice", "/home/bob", false},
        {"/home/alice", "/home/bob/.cache", false},
        {"/home/alice", "/root/.cache", false},
        {"/var/lib/alice", "/var/lib/bob/.cache", false},
        {"/", "/var/lib/alice/.cache", false},
        {"/", "/home/alice/.cache", false},
    };
    for (const auto& [home, root, isAccepted] : cases) {
        const FileManager files(HomeLayout::forHome(FileURL(home)));
        const SafePathPolicy policy(std::vector{FileURL(root)}, files);
        EXPECT_EQ(SafePathPolicy::isAcceptableScanRoot(FileURL(root), files), isAccepted)
            << root << " for " << home;
        EXPECT_EQ(refusalOf(policy, FileURL(root).appending("x")) == "accepted", isAccepted)
            << root << " for " << home;
    }
}

TEST(SafePathPolicy, SaysWhyATargetIsRefused) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    home.file(".cache/app/data");
    home.file("Documents/letter");
    home.link(".cache/inward", home.url(".cache/app"));
    home.link(".cache/outward", home.url("Documents"));
    home.link("shortcut", home.url(".cache"));
    const SafePathPolicy policy(std::vector{home.url(".cache"), home.url(), home.url("..")}, files);

    const std::string outside = "Path is outside the active scan scope: ";
    const std::string critical = "Refusing to clean critical path: ";
    const std::string link = "Refusing to clean symbolic link: ";
    const auto at = [&](const char* path) { return home.url(path).text(); };
    const std::pair<FileURL, std::string> cases[] = {
        {home.url(".cache/app"), "accepted"},
        {home.url(".cache"), outside + at(".cache")},
        {home.url("Documents/letter"), outside + at("Documents/letter")},
        {home.url(".CACHE/app"), outside + at(".CACHE/app")},
        {home.url(".cache/outward/letter"), outside + at("Documents/letter")},
        {home.url("shortcut/app"), outside + at(".cache/app")},
        {home.url(".cache/inward"), link + at(".cache/inward")},
        {home.url(".cache/inward/data"), link + at(".cache/inward")},
        {home.url(".cache/gone/x"), "Could not verify file attributes safely: " + at(".cache/gone")},
        {home.url(".cache/disk.img"), "Refusing to clean protected user data path: " + at(".cache/disk.img")},
        {home.url(), critical + at("")},
        {home.url(".."), critical + at("..")},
        {FileURL("/etc/passwd"), critical + "/etc/passwd"},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(refusalOf(policy, url), expected) << url.text();
    }
}

TEST(SafePathPolicy, IgnoresCaseWhereTheVolumeDoes) {
    struct CaseBlindFiles : FileManager {
        using FileManager::FileManager;
        bool volumeSupportsCaseSensitiveNames(const FileURL&) const override { return false; }
    };
    const TemporaryHome home;
    const CaseBlindFiles files(home.layout());
    const SafePathPolicy policy(std::vector{home.folder("Caches")}, files);

    EXPECT_EQ(refusalOf(policy, home.file("CACHES/x")), "accepted");
    EXPECT_FALSE(SafePathPolicy::isAcceptableScanRoot(home.folder("../HOME"), files));
}

} // namespace
} // namespace korvane::testing
