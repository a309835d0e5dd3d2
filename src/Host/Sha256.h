#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace korvane {

/// SHA-256 over bytes that arrive in pieces. Throws std::runtime_error if the library cannot hash.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest hash(std::string_view bytes);

    Sha256();

    void update(std::string_view bytes);
    /// The digest of everything given so far. The hasher then starts afresh.
    Digest finalize();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string lowercaseHex(const Sha256::Digest& digest);

} // namespace korvane
