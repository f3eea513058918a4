/*
 * Converts text: URL escapes in both directions, lists cut at separators, digits set in groups,
 * and JSON laid out for reading. Decoding runs in repeated passes over the bytes, and decode_name
 * looks for bars and counts characters only in the finished result. No function keeps state
 * between calls.
 */
#include "toolkit/TextUtils.hpp"

#include "engine/Engine.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace kipzo {

namespace {

// Gives the byte for a leading escape, such as 65 for "%41". Both characters after the percent
// sign must be hex digits: for "%4G" parsing stops one short, the pointer test fails and the
// percent sign counts as plain text.
std::optional<char> escapedByte(std::string_view text) {
    unsigned char byte = 0;
    if (text.size() < 3 || text[0] != '%' ||
        std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr != &text[1] + 2)
        return std::nullopt;
    return static_cast<char>(byte);
}

// One pass. A carriage return directly before a line feed is dropped, so the pair comes out as a
// line feed; a lone one stays.
std::string decodeOnce(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto byte = escapedByte(text.substr(i))) {
            decoded += *byte;
            i += 2;
        } else if (!text.substr(i).starts_with("\r\n")) {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// UTF-8 continuation bytes are 128 to 191, and 192 and 193 never occur in valid text, so none of
// these starts a character.
bool beginsCharacter(unsigned char byte) {
    return byte < 128 || byte > 193;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.starts_with(separator))
        text.remove_prefix(separator.size());
    while (!text.empty()) {
        // An empty separator would be found at 0 forever without shortening the text, so the whole
        // text becomes one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
    }
    return pieces;
}

std::string url_decode(std::string_view text) {
    std::string decoded(text);
    // "%2541" becomes "%41", then "A"; a third pass changes nothing and ends the loop.
    for (std::string before; before != decoded;)
        before = std::exchange(decoded, decodeOnce(decoded));
    return decoded;
}

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (c == '\n')
            encoded += "%0D";
        if (isAsciiLetterOrDigit(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decode_name(std::string_view text, std::size_t maxCharacters) {
    std::string name = url_decode(text);
    // An escaped bar separates too, as decoding is done by now. "7|Ann|x" loses "7|", then
    // everything from the next bar; without a bar the whole text is the name.
    if (const std::size_t bar = name.find('|'); bar != std::string::npos) {
        name.erase(0, bar + 1);
        name = name.substr(0, name.find('|'));
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (beginsCharacter(name[i]) && ++characters > maxCharacters)
            return name.substr(0, i);
    return name;
}

std::string decode_number(std::string_view digits) {
    constexpr std::size_t groupSize = 3;
    std::string grouped(digits);
    // Working from the right keeps the positions still to come valid: "1234567" gets a dot at 4,
    // then at 1.
    for (std::size_t end = digits.size(); end > groupSize; end -= groupSize)
        grouped.insert(end - groupSize, ".");
    return grouped;
}

std::optional<std::string> tableToString(const Json& record, int depth, int maxDepth,
                                         std::string_view trailer) {
    if (!record.is_structured())
        return std::nullopt;
    if (depth > maxDepth)
        return fmt::format("{{...}}{}", trailer);

    const std::string indent(std::max(depth - 1, 0), '\t');
    std::string text = "{\n";
    std::size_t membersLeft = record.size();
    for (const auto& [key, value] : record.items()) {
        const auto nested = tableToString(value, depth + 1, maxDepth);
        text += fmt::format("{}\t{}{}{}\n", indent, record.is_object() ? key + " = " : "",
                            nested ? *nested : encodeJson(value), --membersLeft > 0 ? "," : "");
    }
    return fmt::format("{}{}}}{}", text, indent, trailer);
}

void printTable(Engine& engine, const Json& record, int depth, int maxDepth) {
    if (engine.debugMode)
        engine.print("{}", tableToString(record, depth, maxDepth).value_or(""));
}

} // namespace kipzo
