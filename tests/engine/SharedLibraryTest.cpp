/*
 * Opens libcurl at run time and calls a function found by name; a missing function or library has
 * to end in an Error.
 */
#include "engine/SharedLibrary.hpp"
#include "engine/Error.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

TEST(SharedLibrary, GivesTheFunctionsOfALibraryOpenedLateAndTellsWhatIsMissing) {
    const SharedLibrary curl("libcurl.so.4");
    EXPECT_THAT(curl.find<char*()>("curl_version")(), testing::StartsWith("libcurl/"));
    EXPECT_THROW(curl.find<void()>("curl_nothing"), Error);
    EXPECT_THROW(SharedLibrary("libkipzo-nothing.so.0"), Error);
}

} // namespace
} // namespace kipzo
