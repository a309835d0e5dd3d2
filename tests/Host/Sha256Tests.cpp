#include "Host/Sha256.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(Sha256, GivesThePublishedDigestsInOnePieceOrMany) {
    EXPECT_EQ(lowercaseHex(Sha256::hash("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    Sha256 hasher;
    for (int piece = 0; piece < 1000; ++piece) {
        hasher.update(std::string(1000, 'a'));
        hasher.update({});
    }
    EXPECT_EQ(lowercaseHex(hasher.finalize()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Afresh: the digest of nothing.
    EXPECT_EQ(lowercaseHex(hasher.finalize()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace
} // namespace korvane::testing
