/*
 * Finds files by name among the resource, documents and temporary folders, and reads, lists,
 * writes and removes them by path. Reading goes through SDL, the rest mostly through the file
 * system. A write goes to a draft that is flushed to the disk and then renamed over the target, so
 * that a failure on the way leaves the old file whole.
 */
#include "platform/sdl/SdlFiles.hpp"

#include "platform/sdl/Sdl.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace kipzo {

namespace fs = std::filesystem;

namespace {

bool writeAndSync(const std::string& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // fwrite returns 0 for an empty block, so empty content skips it rather than count as failed.
    // fsync comes after fflush, as it sees only what has left the C library's buffer.
    const bool isWritten = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closes first, so that the file is closed even when the writing failed.
    return std::fclose(file) == 0 && isWritten;
}

/// A rename is only safe from a power cut once its folder is on the disk too.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::string SdlFiles::fullPath(std::string_view name, Directory directory) const {
    if (directory != Directory::Resource)
        return (directory == Directory::Documents ? folders_.documents : folders_.temporary) / name;
    std::error_code ignored;
    // The last folder is not tested but is the answer when no other has the file, so the list must
    // not be empty. With one folder nothing is searched.
    const auto holder =
        std::find_if(folders_.resources.begin(), folders_.resources.end() - 1,
                     [&](const fs::path& folder) { return fs::exists(folder / name, ignored); });
    return *holder / name;
}

std::optional<std::string> SdlFiles::readPath(const std::string& path) const {
    std::size_t size = 0;
    const sdl::Handle<void, SDL_free> data(SDL_LoadFile(path.c_str(), &size));
    if (!data)
        return std::nullopt;
    return std::string(static_cast<const char*>(data.get()), size);
}

bool SdlFiles::pathExists(const std::string& path) const {
    std::error_code ignored;
    // A file that cannot be opened exists all the same: a save must not be taken for missing and written
    // over.
    if (const fs::file_status status = fs::status(path, ignored); fs::exists(status))
        return !fs::is_directory(status);
    // What the file system does not show may still open through SDL, such as a file in an Android
    // package.
    return sdl::Handle<SDL_RWops, SDL_RWclose>(SDL_RWFromFile(path.c_str(), "rb")) != nullptr;
}

std::vector<std::string> SdlFiles::listPath(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ignored))
        if (entry.is_regular_file(ignored))
            names.push_back(entry.path().filename());
    return names;
}

bool SdlFiles::writePath(const std::string& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // Beside the target, so that the rename stays within one folder.
    const std::string draft = path + ".tmp";
    if (writeAndSync(draft, content) && renamePath(draft, path))
        return true;
    unlink(draft.c_str());
    return false;
}

bool SdlFiles::renamePath(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    syncFolder(fs::path(to).parent_path());
    return true;
}

bool SdlFiles::removePath(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

} // namespace kipzo
