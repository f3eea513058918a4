/*
 * Turns each dialog file into a JSON array with one entry per line, holding the speaker and the
 * speech wrapped into rows. A speech that does not fit the box fails with its line, so the writer
 * has to shorten it.
 */
#include "bake/Source.hpp"
#include "bake/Steps.hpp"
#include "engine/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace kipzo::bake {

namespace {

/// What a speech box holds.
constexpr std::size_t rowLength = 42;
constexpr std::size_t mostRows = 3;
constexpr std::string_view rowBreak = "/";

// Fills rows greedily: a row of 40 takes a word of one letter (40 + 1 + 1 = 42), but a word of two
// starts a new row. A lone "/" forces a new row. Lengths count bytes, a word above the limit is
// not split, and an empty speech yields one empty row.
std::vector<std::string> wrapped(std::string_view speech) {
    std::vector<std::string> rows(1);
    for (const std::string& word : split(speech, ' ')) {
        if (word.empty())
            continue;
        if (word == rowBreak)
            rows.emplace_back();
        else if (rows.back().empty())
            rows.back() = word;
        else if (rows.back().size() + 1 + word.size() > rowLength)
            rows.push_back(word);
        else
            rows.back() += " " + word;
    }
    return rows;
}

Json readEntry(Line& line) {
    const bool isLeft = line.accept("<");
    if (!isLeft && !line.accept(">"))
        line.fail("a speech starts with < for the left speaker or > for the right one");
    const std::vector<std::string> rows = wrapped(line.text().substr(line.text().find_first_of("<>") + 1));
    if (rows.size() > mostRows)
        line.fail(fmt::format("the speech needs more than {} rows of {} letters", mostRows, rowLength));
    return {{"char", isLeft ? 1 : 2}, {"content", rows}};
}

} // namespace

void bakeDialogs(Bakery& bakery) {
    for (const Path& file : bakery.sources("dialogs", ".dialog")) {
        bakery.attempt(file, [&] {
            Json entries = Json::array();
            for (Line& line : readLines(file))
                entries.push_back(readEntry(line));
            bakery.add(file, "MapData/dialogData" / file.filename().replace_extension(".json"),
                       encodeJson(entries));
        });
    }
}

} // namespace kipzo::bake
