#include "Host/DirectoryWalker.h"
#include "Support/Privileges.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

namespace korvane::testing {
namespace {

using ::testing::UnorderedElementsAre;
using enum DirectoryWalker::Event;

// Enters everything that the walker lets it; gives the entries' paths and the errors' texts.
std::vector<std::string> walkAll(const FileURL& top,
                                 const std::function<void(std::size_t depth)>& onEntry = {}) {
    std::vector<std::string> seen;
    DirectoryWalker walker(Directory::open(top));
    while (const auto* step = walker.next()) {
        if (step->event == entry) {
            seen.push_back(walker.url().relativePath(top) + (step->status.isMountPoint ? " (mount)" : ""));
            walker.descend();
            if (onEntry) {
                onEntry(step->depth);
            }
        } else if (step->event != leftFolder) {
            seen.emplace_back(walker.error().what());
        }
    }
    return seen;
}

TEST(Directory, FollowsNoLinkOnTheWay) {
    const TemporaryHome home;
    home.folder("real/inner");
    const FileURL link = home.link("link", home.url("real"));
    try {
        Directory::open(home.url("link/inner"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_TRUE(error.is(std::errc::too_many_symbolic_link_levels));
        EXPECT_EQ(error.url(), link);
    }
}

TEST(DirectoryWalker, EntersNeitherLinksNorMounts) {
    const TemporaryHome home;
    home.file("top/a/b");
    home.file("elsewhere/precious");
    home.link("top/link", home.url("elsewhere"));
    EXPECT_THAT(walkAll(home.url("top")), UnorderedElementsAre("a", "a/b", "link"));

    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.bind(home.url("elsewhere"), home.folder("top/bound"));
    mounts.bind(home.url("elsewhere/precious"), home.url("top/a/b"));
    EXPECT_THAT(walkAll(home.url("top")), UnorderedElementsAre("a", "a/b (mount)", "link", "bound (mount)"));
}

TEST(DirectoryWalker, WalksEveryFolderInNameOrderWhenAsked) {
    const TemporaryHome home;
    const std::vector<std::string> expected{"B", "a", "a/1", "a/10", "a/2", "a/z", "a b", "c", "é", "\xFF"};
    home.folder("top/a");
    for (const std::string& name : expected) {
        if (name != "a") {
            home.file("top/" + name, 0);
        }
    }
    DirectoryWalker walker(Directory::open(home.url("top")), DirectoryWalker::HiddenEntries::include,
                           DirectoryWalker::Order::byName);
    std::vector<std::string> seen;
    while (const auto* step = walker.next()) {
        if (step->event == entry) {
            seen.push_back(walker.url().relativePath(home.url("top")));
            walker.descend();
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST(DirectoryWalker, DoesNotEnterAFolderThatWasSwappedAfterItWasSeen) {
    for (const bool isSwappedForLink : {true, false}) {
        const TemporaryHome home;
        home.folder("top/a");
        home.file("elsewhere/precious");
        const auto seen = walkAll(home.url("top"), [&](std::size_t) {
            home.rename("top/a", "aside");
            isSwappedForLink ? void(home.link("top/a", home.url("elsewhere")))
                             : home.rename("elsewhere", "top/a");
        });
        EXPECT_THAT(seen, ::testing::ElementsAre("a", ::testing::EndsWith(": " + home.url("top/a").text())));
    }
}

TEST(DirectoryWalker, FinishesEveryLevelOfADeepTreeWithFewDescriptors) {
    const TemporaryHome home;
    std::string path = "top";
    constexpr std::size_t depth = 200;
    for (std::size_t level = 0; level < depth; ++level) {
        // Whatever the listing order, some of these come after the folder that leads down.
        for (const char* name : {"/a", "/m", "/z"}) {
            home.file(path + name + std::to_string(level), 0);
        }
        home.folder(path += "/d");
    }

    rlimit original{};
    getrlimit(RLIMIT_NOFILE, &original);
    const rlimit few{64, original.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);
    const auto seen = walkAll(home.url("top"));
    setrlimit(RLIMIT_NOFILE, &original);

    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), depth * 4);
    EXPECT_EQ(seen.size(), depth * 4);
    for (const std::string& name : seen) {
        ASSERT_TRUE(home.exists("top/" + name)) << name;
    }
}

TEST(DirectoryWalker, DoesNotClimbIntoAnotherTreeWhenADeepFolderIsMovedAway) {
    const TemporaryHome home;
    home.deepFolder("top/d", 100);
    for (int index = 0; index < 40; ++index) {
        home.file("top/d/" + std::to_string(index), 0);
        home.folder("elsewhere/" + std::to_string(index) + "/precious");
    }
    const auto seen = walkAll(home.url("top"), [&](std::size_t depth) {
        if (depth == 100) {
            home.rename("top/d/d", "elsewhere/d");
        }
    });
    EXPECT_THAT(seen, ::testing::Each(::testing::Not(::testing::HasSubstr("precious"))));
}

} // namespace
} // namespace korvane::testing
