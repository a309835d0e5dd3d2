#include "Desktop/UserDefaults.h"
#include "Support/GermanLocale.h"
#include "Support/Privileges.h"
#include "Support/Qt/QtTesting.h"

#include <QSignalSpy>

#include <filesystem>

namespace korvane::testing {

namespace fs = std::filesystem;

TEST(UserDefaults, KeepsAnyValueAcrossARestartInAnyLocale) {
    const TemporaryHome home;
    const GermanLocale locale;
    const FileURL url = UserDefaults::defaultFileURL(home.layout());
    const std::string awkward = " {\"a\\n\":\"한,=\"}\n\\\xFF\\";
    {
        UserDefaults defaults(url);
        const QSignalSpy changes(&defaults, &UserDefaults::changed);
        defaults.apply({{"text", awkward}, {"gone", "1"}});
        defaults.setNumber("time", 1798308569.25);
        defaults.remove("gone");
        defaults.set("text", awkward);
        EXPECT_EQ(changes.count(), 4);
    }
    const UserDefaults defaults(url);
    EXPECT_EQ(defaults.string("text"), awkward);
    EXPECT_EQ(defaults.number("time"), 1798308569.25);
    EXPECT_EQ(defaults.number("text"), std::nullopt);
    EXPECT_EQ(defaults.string("gone"), std::nullopt);
}

// A damaged line is passed over, and the file as it was is kept beside it before anything is written.
TEST(UserDefaults, WritesThroughALinkAndKeepsDamagedLinesAside) {
    const TemporaryHome home;
    const FileURL link = home.link("Korvane.conf", home.write("dotfiles/settings", "junk\nkept=1\n"));
    UserDefaults(link).set("new", "2");
    EXPECT_EQ(home.read("dotfiles/settings"), "[General]\nkept=1\nnew=2\n");
    EXPECT_EQ(home.read("dotfiles/settings.malformedBackup"), "junk\nkept=1\n");

    // What the program writes itself is no damage.
    UserDefaults(link).set("new", "3");
    home.write("dotfiles/settings.malformedBackup", "older");
    UserDefaults(link).set("new", "4");
    EXPECT_EQ(home.read("dotfiles/settings.malformedBackup"), "older");
}

// Where the backup cannot be made when the file is read, the next write makes it first, or fails.
TEST(UserDefaults, AFailedBackupIsMadeUpForByTheNextWrite) {
    const TemporaryHome home;
    const FileURL url = home.write("settings/Korvane.conf", "[General]\n<<<<<<< merged\nkey=old\n");
    const UnprivilegedUser user(home);
    fs::permissions(url.parent().path(), fs::perms::owner_read | fs::perms::owner_exec);
    UserDefaults defaults(url);
    EXPECT_EQ(defaults.string("key"), "old");
    EXPECT_THROW(defaults.set("key", "new"), FileError);
    fs::permissions(url.parent().path(), fs::perms::owner_all);
    defaults.set("key", "new");
    EXPECT_EQ(home.read("settings/Korvane.conf.malformedBackup"), "[General]\n<<<<<<< merged\nkey=old\n");
    EXPECT_EQ(home.read("settings/Korvane.conf"), "[General]\nkey=new\n");
}

// A file that cannot be read at all is moved aside whole, and the settings start afresh beside it.
TEST(UserDefaults, SetsAsideAFileThatCannotBeRead) {
    const TemporaryHome home;
    const FileURL url = home.write("settings/Korvane.conf", "key=old\n");
    const UnprivilegedUser user(home);
    fs::permissions(url.path(), fs::perms::none);
    UserDefaults defaults(url);
    EXPECT_EQ(defaults.string("key"), std::nullopt);
    defaults.set("other", "1");
    fs::permissions(home.url("settings/Korvane.conf.malformedBackup").path(), fs::perms::owner_all);
    EXPECT_EQ(home.read("settings/Korvane.conf.malformedBackup"), "key=old\n");
    EXPECT_EQ(home.read("settings/Korvane.conf"), "[General]\nother=1\n");
}

TEST(UserDefaults, ChangesNothingWhenTheFileCannotBeWrittenOrWasNotRead) {
    const TemporaryHome home;
    const FileURL url = home.write("settings/Korvane.conf", "key=old\n");
    const UnprivilegedUser user(home);

    // Nor can an unreadable file be moved aside from a folder that cannot be changed.
    fs::permissions(url.path(), fs::perms::none);
    fs::permissions(url.parent().path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THROW(UserDefaults(url).set("other", "1"), FileError);
    fs::permissions(url.parent().path(), fs::perms::owner_all);
    fs::permissions(url.path(), fs::perms::owner_all);

    UserDefaults defaults(url);
    const QSignalSpy changes(&defaults, &UserDefaults::changed);
    fs::permissions(url.parent().path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THROW(defaults.set("key", "new"), FileError);
    fs::permissions(url.parent().path(), fs::perms::owner_all);

    EXPECT_EQ(defaults.string("key"), "old");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(home.read("settings/Korvane.conf"), "key=old\n");
}

} // namespace korvane::testing
