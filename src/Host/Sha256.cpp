#include "Host/Sha256.h"

#include "Host/Text.h"

#include <openssl/evp.h>

#include <stdexcept>

#include <dlfcn.h>

namespace korvane {
namespace {

// A failure that went unnoticed would give different contents the same digest.
void check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("SHA-256 is not available");
    }
}

// The hashing library is opened at the first digest rather than with the program: linking it would make every
// launch pay for its symbols before the window can be drawn, and most launches hash nothing until later.
struct Crypto {
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex2) initialize = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finalize = nullptr;

    static const Crypto& library() {
        static const Crypto crypto = opened();
        check(crypto.finalize != nullptr);
        return crypto;
    }

private:
    static Crypto opened() {
        Crypto crypto;
        void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return crypto;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
            return function != nullptr;
        };
        if (!(find(crypto.newContext, "EVP_MD_CTX_new") && find(crypto.freeContext, "EVP_MD_CTX_free") &&
              find(crypto.sha256, "EVP_sha256") && find(crypto.initialize, "EVP_DigestInit_ex2") &&
              find(crypto.update, "EVP_DigestUpdate") && find(crypto.finalize, "EVP_DigestFinal_ex")))
            crypto.finalize = nullptr;
        return crypto;
    }
};

} // namespace

Sha256::Digest Sha256::hash(std::string_view bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return hasher.finalize();
}

Sha256::Sha256() : context_(Crypto::library().newContext(), Crypto::library().freeContext) {
    check(context_ && Crypto::library().initialize(context_.get(), Crypto::library().sha256(), nullptr) == 1);
}

void Sha256::update(std::string_view bytes) {
    check(Crypto::library().update(context_.get(), bytes.data(), bytes.size()) == 1);
}

Sha256::Digest Sha256::finalize() {
    Digest digest{};
    const Crypto& crypto = Crypto::library();
    check(crypto.finalize(context_.get(), digest.data(), nullptr) == 1);
    check(crypto.initialize(context_.get(), nullptr, nullptr) == 1);
    return digest;
}

std::string lowercaseHex(const Sha256::Digest& digest) {
    return hexText({reinterpret_cast<const char*>(digest.data()), digest.size()}, LetterCase::lower);
}

} // namespace korvane
