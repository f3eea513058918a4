/*
 * Reads, writes and finds files for the bake steps, with failed reads and writes reported as an
 * Error that names the file.
 */
#include "bake/Files.hpp"

#include "engine/Error.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kipzo::bake {

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare name such as "a.txt" has an empty parent path until it is made absolute.
    create_directories(absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed here because the stream's destructor would hide a failed write.
    if (!(out << bytes).flush())
        throw Error("cannot write " + file.string());
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

Path besides(const Path& source, std::string_view name) {
    // From "art/a/b.svg", the name "../c.svg" gives "art/c.svg". Normalizing lets paths to the
    // same file compare equal.
    return (source.parent_path() / name).lexically_normal();
}

} // namespace kipzo::bake
