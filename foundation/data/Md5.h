#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Library::Data {

// An MD5 hasher (OpenSSL's libcrypto) for the store's row digests: not for secrets.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    std::array<uint8_t, 16> Digest(std::string_view bytes);
    // 32 hexadecimal digits, two per byte in order.
    std::string HexDigest(std::string_view bytes, bool uppercase = false);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

} // namespace Library::Data
