/*
 * Runs the text helpers over small tables that pair an input with its expected result, so a new
 * case is usually one more row. No engine or fixture is needed, as the functions tested here take
 * all their input as arguments. Hashing is reached through SaveFiles and the font constant comes
 * from Environment, while the rest belongs to the text and Base64 helpers.
 */
#include "toolkit/TextUtils.hpp"

#include "toolkit/Base64.hpp"
#include "toolkit/Environment.hpp"
#include "toolkit/SaveFiles.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

using testing::ElementsAre;
using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(TextUtils, Md5AgreesWithRfc1321) {
    for (const auto& [text, digest] : Cases{{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                            {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                            {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"}})
        EXPECT_EQ(SaveFiles::getHash(text), digest);
}

TEST(TextUtils, Base64AgreesWithRfc4648) {
    // The rows run through each possible remainder of a length divided by three, which decides
    // between no, one and two padding signs. A row must not contain a zero byte, because a
    // std::string made from a literal stops there.
    for (const auto& [data, text] : Cases{{"", ""},
                                          {"f", "Zg=="},
                                          {"fo", "Zm8="},
                                          {"foo", "Zm9v"},
                                          {"foob", "Zm9vYg=="},
                                          {"fooba", "Zm9vYmE="},
                                          {"foobar", "Zm9vYmFy"},
                                          {"\x14\xfb\x9c\x03\xd9\x7e", "FPucA9l+"}}) {
        EXPECT_EQ(base64Encode(data), text);
        EXPECT_EQ(base64Decode(text), data);
    }
    // The length is a multiple of four here, so the character outside the alphabet is the reason
    // for the refusal.
    EXPECT_FALSE(base64Decode("Zm9v!A=="));
    // A fifth character on its own carries six bits, too few for a byte, so there is no result at
    // all instead of a shortened one.
    EXPECT_FALSE(base64Decode("Zm9vY"));
}

TEST(TextUtils, SplitKeepsEmptyPiecesOnlyInTheMiddle) {
    EXPECT_THAT(split("-a--b-", "-"), ElementsAre("a", "", "b"));
    // The separator is plain text: read as a regular expression, ".*" would swallow the whole
    // input.
    EXPECT_THAT(split("a.*b", ".*"), ElementsAre("a", "b"));
    EXPECT_THAT(split("ab", "-"), ElementsAre("ab"));
    // An empty separator matches nowhere and gives the input back as one piece.
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
}

TEST(TextUtils, UrlsAreEncodedOnceAndDecodedUntilNothingChanges) {
    // A newline goes out as the pair %0D%0A, and a letter outside ASCII as one escape for each of
    // its UTF-8 bytes.
    EXPECT_EQ(url_encode("a b\n\xc3\xa9&"), "a%20b%0D%0A%C3%A9%26");
    // "%2541" becomes "%41" and then "A", which takes two passes. Broken escapes such as "%4g",
    // "%-1" or a cut off "%4" stay as they are, so the repetition still comes to an end.
    for (const auto& [encoded, text] :
         Cases{{"%2541", "A"}, {"a+b%0D%0A", "a b\n"}, {"100%", "100%"}, {"%4g%-1%4", "%4g%-1%4"}})
        EXPECT_EQ(url_decode(encoded), text);
}

TEST(TextUtils, NamesAreCutBetweenCharacters) {
    // The name is the piece after the first bar, and the bar may itself be escaped as %7C. The
    // limit of 3 counts code points, not bytes: "é€😀" has 2 + 3 + 4 = 9 bytes and is kept whole.
    for (const auto& [encoded, name] :
         Cases{{"7|Bo|x", "Bo"}, {"7%7CBobbie", "Bob"}, {"é€😀z", "é€😀"}, {"😀😀😀😀", "😀😀😀"}})
        EXPECT_EQ(decode_name(encoded, 3), name);
}

TEST(TextUtils, DigitsAreGroupedFromTheRight) {
    // Six digits show that a full leading group gets no dot in front of it.
    for (const auto& [digits, grouped] :
         Cases{{"123", "123"}, {"123456", "123.456"}, {"1234567", "1.234.567"}})
        EXPECT_EQ(decode_number(digits), grouped);
}

TEST(TextUtils, ARecordIsPrintedIndentedDownToALimit) {
    const Json record = Json::parse(R"({"a": "x", "b": [1, {"deep": true}]})");
    // With a limit of 2 the record and the list in "b" are written out, and the object inside that
    // list, a third level, shrinks to {...}. The last argument is appended after the closing
    // brace.
    EXPECT_EQ(tableToString(record, 1, 2, ";"), "{\n\ta = \"x\",\n\tb = {\n\t\t1,\n\t\t{...}\n\t}\n};");
    EXPECT_FALSE(tableToString(Json(5)));
}

TEST(TextUtils, NativeFontsLoseTheirExtensionAndGainAFolderOnAndroid) {
    EXPECT_EQ(nativeFontName("Round.ttf", false), "Round");
    EXPECT_EQ(nativeFontName("Round.ttf", true), "res/font/Round");
    // A system font has no file in the folder, so its name must pass through unchanged even on
    // Android.
    EXPECT_EQ(nativeFontName(systemFontBold, true), systemFontBold);
}

} // namespace

} // namespace kipzo
