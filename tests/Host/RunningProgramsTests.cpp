#include "Host/DesktopEntries.h"
#include "Host/ProcessReadings.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// A real line, with the fields up to rss; the command holds a space and both parentheses.
std::string statLine(std::string_view command, std::string_view state = "S") {
    return "4242 (" + std::string(command) + ") " + std::string(state) +
           " 17 4242 4242 0 -1 4194560 900 0 0 0 120 35 0 0 20 0 3 0 88000 250000000 1500 "
           "18446744073709551615 1 1 0 0 0 0 0 4096 0 0 0 17 3 0 0 0 0 0\n";
}

TEST(ProcessStat, ReadsTheFieldsAfterTheLastParenthesis) {
    const auto reading = parseProcessStat(statLine("Web (Content) :)"), 4096);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->processIdentifier, 4242);
    EXPECT_EQ(reading->parentProcessIdentifier, 17);
    EXPECT_EQ(reading->cpuTicks, 155u);
    EXPECT_EQ(reading->startTicks, 88000u);
    EXPECT_EQ(reading->residentBytes, 1500u * 4096u);
    EXPECT_FALSE(reading->hasEnded);

    for (const std::string_view state : {"Z", "X"})
        EXPECT_TRUE(parseProcessStat(statLine("gone", state), 4096)->hasEnded) << state;
}

TEST(ProcessStat, RefusesWhatMakesNoSense) {
    const std::string full = statLine("ok");
    for (const std::string& text : {std::string(), std::string("4242 ok S 1 2 3"),
                                    full.substr(0, full.find(" 88000")), std::string("x") + full,
                                    std::string("4242 (ok) S 17 4242 4242 0 -1 4194560 900 0 0 0 -5 35 0 0 "
                                                "20 0 3 0 88000 250000000 1500\n")})
        EXPECT_FALSE(parseProcessStat(text, 4096)) << text;
}

TEST(ProcessStat, ReadsThisProcessFromProc) {
    const auto reading = readProcess(currentProcessIdentifier());
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->owner, currentUserIdentifier());
    EXPECT_GT(reading->residentBytes, 0u);
    EXPECT_FALSE(readProcess(0));
    EXPECT_FALSE(readProcess(-1));

    // A folder laid out as /proc: the stat must name the process whose folder it is in.
    TemporaryHome proc;
    proc.write("4242/stat", statLine("editor"));
    proc.write("4242/cgroup", "0::/user.slice/user-1000.slice/app-org.example.Editor-2041.scope\n");
    proc.write("77/stat", statLine("impostor"));
    proc.write("stat", "cpu  1 2 3\nbtime 1700000000\nprocesses 9\n");
    const auto fake = readProcess(4242, proc.url());
    ASSERT_TRUE(fake);
    EXPECT_EQ(fake->unit, "app-org.example.Editor-2041.scope");
    EXPECT_FALSE(readProcess(77, proc.url()));
    EXPECT_THAT(userProcesses(currentUserIdentifier(), proc.url()),
                ElementsAre(Field(&ProcessReading::processIdentifier, 4242)));
    EXPECT_EQ(bootTime(proc.url()), 1'700'000'000.0);
}

TEST(DesktopEntries, KeepOnlyVisibleApplicationsAndTheirKeys) {
    EXPECT_EQ(
        parseDesktopEntry("# note\n[Desktop Entry]\nType=Application\nName=Text Editor\nName[de]=Editor\n"
                          "StartupWMClass=gedit\nDBusActivatable=true\n[Desktop Action new]\nName=New\n",
                          "org.gnome.gedit"),
        (DesktopEntry{.id = "org.gnome.gedit",
                      .name = "Text Editor",
                      .startupWMClass = "gedit",
                      .isDBusActivatable = true}));
    for (const std::string_view text :
         {"[Desktop Entry]\nType=Link\nName=Site\n",
          "[Desktop Entry]\nType=Application\nName=A\nHidden=true\n", "[Desktop Entry]\nType=Application\n",
          "[Other]\nType=Application\nName=A\n"})
        EXPECT_FALSE(parseDesktopEntry(text, "x")) << text;
}

TEST(DesktopEntries, TheFirstFolderWinsAndSubfoldersJoinTheId) {
    TemporaryHome data;
    data.write("user/org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=Mine\n");
    data.write("system/org.example.Editor.desktop", "[Desktop Entry]\nType=Application\nName=Theirs\n");
    data.write("system/kde/konsole.desktop", "[Desktop Entry]\nType=Application\nName=Konsole\n");
    data.write("system/hidden.desktop", "[Desktop Entry]\nType=Application\nName=H\nHidden=true\n");
    auto entries = installedDesktopEntries({data.url("user"), data.url("system")});
    std::ranges::sort(entries, {}, &DesktopEntry::id);
    EXPECT_THAT(entries,
                ElementsAre(Field(&DesktopEntry::id, "kde-konsole"), Field(&DesktopEntry::name, "Mine")));
}

TEST(DesktopEntries, AreFoundByWindowClassAndByUnit) {
    const std::vector<DesktopEntry> entries{
        {.id = "org.gnome.TextEditor", .name = "Text Editor"},
        {.id = "firefox-esr", .name = "Firefox", .startupWMClass = "Firefox-esr"},
        {.id = "org.example.My-App", .name = "My App"},
    };
    const auto byClass = [&](std::string_view windowClass) {
        const DesktopEntry* entry = desktopEntryForWindowClass(entries, windowClass);
        return entry ? entry->name : "";
    };
    EXPECT_EQ(byClass("firefox-ESR"), "Firefox");
    EXPECT_EQ(byClass("org.gnome.texteditor"), "Text Editor");
    EXPECT_EQ(byClass("TextEditor"), "Text Editor");
    EXPECT_EQ(byClass("Editor"), "");
    EXPECT_EQ(byClass(""), "");

    const auto byUnit = [&](std::string_view unit) {
        const DesktopEntry* entry = desktopEntryForUnit(entries, unit);
        return entry ? entry->name : "";
    };
    EXPECT_EQ(byUnit("app-gnome-org.gnome.TextEditor-2041.scope"), "Text Editor");
    EXPECT_EQ(byUnit("app-org.gnome.TextEditor@3a9c.service"), "Text Editor");
    EXPECT_EQ(byUnit("app-firefox\\x2desr-77.scope"), "Firefox");
    EXPECT_EQ(byUnit("app-org.example.My\\x2dApp@1.service"), "My App");
    EXPECT_EQ(byUnit("session-2.scope"), "");
    EXPECT_EQ(byUnit("app-unknown-5.scope"), "");
}

} // namespace
} // namespace korvane::testing
