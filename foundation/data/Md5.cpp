/*
 * Computes MD5 digests through one OpenSSL context that is made once and started afresh for each
 * digest, so an instance serves one call at a time.
 */
#include "foundation/data/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Library::Data {

struct Md5::Context {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(context); }
};

Md5::Md5() : _context(std::make_unique<Context>()) {
    if (!_context->context) throw std::runtime_error("Cannot make an MD5 context");
}

// Defined here, where Context is complete, because unique_ptr needs the full type to delete it.
Md5::~Md5() = default;

std::array<uint8_t, 16> Md5::Digest(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_DigestInit_ex(_context->context, EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(_context->context, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(_context->context, digest.data(), &size) != 1 || size != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

std::string Md5::HexDigest(std::string_view bytes, bool uppercase) {
    const char* digits = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (uint8_t byte : Digest(bytes)) {
        // The high four bits come first: byte 0x4F gives "4f", or "4F" in upper case.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace Library::Data
