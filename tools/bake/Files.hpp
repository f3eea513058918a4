#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo::bake {

using Path = std::filesystem::path;

/// Throws an Error when the file cannot be read.
std::string readFile(const Path& file);

/// Makes the folders on the way. Throws an Error when the file cannot be written.
void writeFile(const Path& file, std::string_view bytes);

/// The files at any depth, sorted; all of them without an extension such as ".svg". A missing folder has
/// none.
std::vector<Path> filesIn(const Path& folder, std::string_view extension = {});

/// The file that `name` means when `source` mentions it.
Path besides(const Path& source, std::string_view name);

} // namespace kipzo::bake
