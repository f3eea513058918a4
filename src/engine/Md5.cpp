/*
 * Hashes bytes into MD5 text with the system's md5.h.
 */
#include "engine/Md5.hpp"

#include <md5.h>

#include <array>
#include <cstdint>

namespace kipzo {

std::string md5Hex(std::string_view data) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest;
    // MD5Data returns the address of the local buffer, which the returned string copies before it
    // goes.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), digest.data());
}

} // namespace kipzo
