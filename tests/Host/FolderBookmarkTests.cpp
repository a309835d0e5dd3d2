#include "Host/FileError.h"
#include "Host/FolderBookmark.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace korvane::testing {

using namespace std::string_literals;

TEST(FolderBookmark, IsStaleOnlyWhenAnotherFolderIsKnownToBeThere) {
    const TemporaryHome home;
    const FileURL url = home.folder("line\nbreak\xFF");
    const std::string bookmark = FolderBookmark::make(url);
    home.awaitNextTick();
    home.file("line\nbreak\xFF/new");
    EXPECT_EQ(FolderBookmark::resolve(bookmark).url, url);
    EXPECT_FALSE(FolderBookmark::resolve(bookmark).isStale);

    home.remove("line\nbreak\xFF");
    EXPECT_THROW(FolderBookmark::resolve(bookmark), FileError);
    EXPECT_THROW(FolderBookmark::make(url), FileError);

    home.folder("line\nbreak\xFF");
    EXPECT_TRUE(FolderBookmark::resolve(bookmark).isStale);
    // No birth time was recorded; then none is kept, as in /proc.
    EXPECT_FALSE(FolderBookmark::resolve("1\0\0"s + url.path()).isStale);
    EXPECT_FALSE(FolderBookmark::resolve("1\0"s + "5:0\0/proc"s).isStale);
}

TEST(FolderBookmark, RefusesOtherBytes) {
    for (const std::string& bytes : {""s, "/"s, "2\0\0/"s, "1\0\0"s, "1\0\0usr"s, "1\0\0/\0usr"s}) {
        EXPECT_THROW(FolderBookmark::resolve(bytes), std::runtime_error);
    }
}

} // namespace korvane::testing
