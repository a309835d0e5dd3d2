#include "Desktop/FileManagerWindows.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {

// Opening is for folders: a file, which might be a script, or a link to one, is never handed over.
TEST(FileManagerWindows, OpensNothingButAFolder) {
    const TemporaryHome home;
    const FileURL script = home.write("run.sh", "#!/bin/sh\n");
    EXPECT_FALSE(openFolderInFileManager(script));
    EXPECT_FALSE(openFolderInFileManager(home.link("link.sh", script)));
    EXPECT_FALSE(openFolderInFileManager(home.url("missing")));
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
