#include "Desktop/FileManagerWindows.h"
#include "Host/Files.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <sys/stat.h>

namespace korvane::testing {

// Opening is for folders: a file, which might be a script, or a link to one, is never handed over.
TEST(FileManagerWindows, OpensNothingButAFolder) {
    const TemporaryHome home;
    const FileURL script = home.write("run.sh", "#!/bin/sh\n");
    EXPECT_FALSE(openFolderInFileManager(script));
    EXPECT_FALSE(openFolderInFileManager(home.link("link.sh", script)));
    EXPECT_FALSE(openFolderInFileManager(home.url("missing")));
}

// `xdg-open` starts on any desktop, and on one with no file manager ends in an error that must be heard. The
// folder's name is not UTF-8, and the file manager is handed its very bytes.
TEST(FileManagerWindows, SaysLaterWhenNothingOpenedTheFolder) {
    const TemporaryHome home;
    const FileURL tools = home.folder("tools");
    const FileURL record = home.url("opened.txt");
    const std::string folder = "Doc \xFF\xFE %41 \\xFF";
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(tools.path()) + ":" + path);
    for (const bool answers : {true, false}) {
        home.write("tools/xdg-open",
                   "#!/bin/sh\necho \"$1\" >> '" + record.path() + "'\nexit " + (answers ? "0" : "3") + "\n");
        ASSERT_EQ(::chmod(home.url("tools/xdg-open").path().c_str(), 0755), 0);
        bool failed = false;
        ASSERT_TRUE(openFolderInFileManager(home.folder(folder), [&] { failed = true; }));
        if (answers) {
            ASSERT_TRUE(eventually([&] { return home.exists("opened.txt"); }));
            QTest::qWait(300);
            EXPECT_FALSE(failed);
        } else {
            EXPECT_TRUE(eventually([&] { return failed; }));
        }
    }
    // The folder's URL, once for each run, and never through a shell.
    const std::string url = home.url(folder).urlString();
    EXPECT_EQ(readFile(record, 4096), url + "\n" + url + "\n");
    EXPECT_EQ(FileURL::fromURLString(url), home.url(folder));
    qputenv("PATH", path);
}

TEST(FileManagerWindows, SaysLaterWhenNoFileManagerAnswers) {
    const TemporaryHome home;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QByteArray::fromStdString(home.url("no-bus").path()));
    bool failed = false;
    showItemsInFileManager({home.file("a")}, [&] { failed = true; });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(eventually([&] { return failed; }));
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

} // namespace korvane::testing
