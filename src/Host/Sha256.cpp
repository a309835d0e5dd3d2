#include "Host/Sha256.h"

#include "Host/Text.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace korvane {
namespace {

// A failure that went unnoticed would give different contents the same digest.
void check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("SHA-256 is not available");
    }
}

} // namespace

Sha256::Digest Sha256::hash(std::string_view bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return hasher.finalize();
}

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    check(context_ && EVP_DigestInit_ex2(context_.get(), EVP_sha256(), nullptr) == 1);
}

void Sha256::update(std::string_view bytes) {
    check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1);
}

Sha256::Digest Sha256::finalize() {
    Digest digest{};
    check(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1);
    check(EVP_DigestInit_ex2(context_.get(), nullptr, nullptr) == 1);
    return digest;
}

std::string lowercaseHex(const Sha256::Digest& digest) {
    return hexText({reinterpret_cast<const char*>(digest.data()), digest.size()}, LetterCase::lower);
}

} // namespace korvane
