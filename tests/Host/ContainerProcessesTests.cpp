#include "Host/ContainerProcesses.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace korvane::testing {
namespace {

TEST(ContainerProcesses, NamesTheSandboxedApplicationOfAControlGroup) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.gnome.Maps-4521.scope\n",
         "org.gnome.Maps"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/snap.firefox.firefox-0c2f9e.scope\n",
         "firefox"},
        {"12:pids:/user.slice\n1:name=systemd:/user.slice/app-flatpak-com.spotify.Client-77.scope\n",
         "com.spotify.Client"},
        // Not sandboxed, or not the unit that a sandbox makes.
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-firefox-12.scope\n",
         std::nullopt},
        {"0::/user.slice/app-flatpak--12.scope\n", std::nullopt},
        {"0::/user.slice/app-flatpak-org.gnome.Maps-x.scope\n", std::nullopt},
        {"0::/system.slice/snapd.service\n", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const auto& [cgroup, expected] : cases)
        EXPECT_EQ(containerApplicationID(cgroup), expected) << cgroup;
}

TEST(ContainerProcesses, ReadsTheOwnersProcessesOnly) {
    TemporaryHome proc;
    proc.write("4521/cgroup", "0::/app.slice/app-flatpak-org.gnome.Maps-4521.scope\n");
    proc.write("12/cgroup", "0::/app.slice/snap.firefox.firefox-1.scope\n");
    proc.write("13/cgroup", "0::/app.slice/gnome-terminal.scope\n");
    proc.write("self/cgroup", "0::/app.slice/app-flatpak-org.example.Self-1.scope\n");
    proc.folder("99");
    const std::uint32_t me = ::getuid();
    EXPECT_THAT(
        containerProcesses(me, proc.url()),
        ::testing::ElementsAre(ContainerProcess{"firefox", 12}, ContainerProcess{"org.gnome.Maps", 4521}));
    EXPECT_THAT(containerProcesses(me + 1, proc.url()), ::testing::IsEmpty());
    EXPECT_THAT(containerProcesses(me, proc.url("missing")), ::testing::IsEmpty());
}

} // namespace
} // namespace korvane::testing
