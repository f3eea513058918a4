/*
 * Turns bytes into Base64 text and back by pushing bits into an integer and taking them out in
 * groups of six or eight.
 */
#include "toolkit/Base64.hpp"

namespace kipzo {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string base64Encode(std::string_view data) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    // Unsigned, since a negative char would widen to set bits over those still waiting.
    for (const unsigned char byte : data) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[bits >> (bitCount - 6) & 63];
    }
    // One byte leaves two bits, two bytes leave four; zeros on the right fill them up to six.
    if (bitCount > 0)
        text += alphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);
    // A single letter left over holds six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;

    std::string data;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            data += static_cast<char>(bits >> bitCount);
        }
    }
    return data;
}

} // namespace kipzo
