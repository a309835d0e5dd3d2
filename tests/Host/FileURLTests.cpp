#include "Host/FileURL.h"
#include "Host/JsonCoding.h"
#include "Host/Text.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane::testing {
namespace {

TEST(FileURL, IsAlwaysInStandardForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a//b/./c/", "/a/b/c"}, {"/a/x/../b", "/a/b"}, {"/../..", "/"}, {"", "/"}, {"/a/...", "/a/..."},
    };
    for (const auto& [given, standard] : cases) {
        EXPECT_EQ(FileURL(given).path(), standard) << given;
    }
    EXPECT_EQ(FileURL("/a").parent().parent(), FileURL("/"));
}

TEST(FileURL, ContainmentStopsAtFolderBoundaries) {
    EXPECT_TRUE(FileURL("/a/b/c").isInside(FileURL("/a/b")));
    EXPECT_TRUE(FileURL("/a").isInside(FileURL("/")));
    for (const char* outside : {"/a/b", "/a/bc", "/a/B/c", "/a"}) {
        EXPECT_FALSE(FileURL(outside).isInside(FileURL("/a/b"))) << outside;
    }
    EXPECT_EQ(FileURL("/a/b/c").relativePath(FileURL("/a")), "b/c");
    EXPECT_EQ(FileURL("/a/b").relativePath(FileURL("/")), "a/b");
}

TEST(FileURL, AnyBytesSurviveJsonAndKeepTheirOwnIdentifier) {
    const std::vector<std::string> names{"a b%\xFF", "a b%\xFE", "a b%\\xFF", "a%20b%25%FF", "line\nfeed",
                                         "\u00E9",   "e\u0301",  "\xE2\x82",  "#?&"};
    std::set<std::string> identifiers;
    for (const std::string& name : names) {
        const FileURL url("/cache/" + name);
        EXPECT_EQ(decode<FileURL>(Json::parse(Json(url).dump())), url);
        EXPECT_TRUE(isValidUtf8(url.text()) && isValidUtf8(url.identifierText())) << url.urlString();
        identifiers.insert(url.identifierText());
    }
    EXPECT_EQ(identifiers.size(), names.size());
    EXPECT_EQ(FileURL("/a b%\xFF").urlString(), "file:///a%20b%25%FF");
    EXPECT_EQ(FileURL("/한 100%").identifierText(), "/한 100%");
    EXPECT_EQ(FileURL("/한\xFF").text(), "/한\\xFF");
}

TEST(FileURL, RefusesWhatIsNoLocalFileURL) {
    for (const char* text : {"/a", "https://host/a", "file://host/a", "file://", "file:///a%", "file:///a%2",
                             "file:///a%zz", "file:///a%-1", "file:///a%00b"}) {
        EXPECT_EQ(FileURL::fromURLString(text), std::nullopt) << text;
    }
    EXPECT_EQ(FileURL::fromURLString("file://localhost/a/b/"), FileURL("/a/b"));
}

} // namespace
} // namespace korvane::testing
