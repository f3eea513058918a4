#include "engine/Files.hpp"

#include <algorithm>

namespace kipzo {

namespace {

bool isWritable(std::string_view name, Directory directory) {
    return directory != Directory::Resource && !name.empty() && Files::staysInside(name);
}

} // namespace

bool Files::staysInside(std::string_view name) {
    using namespace std::string_view_literals;
    if (name.starts_with('/') || name.find_first_of("\\:\0"sv) != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    return exists(name, directory) ? readPath(fullPath(name, directory)) : std::nullopt;
}

bool Files::exists(std::string_view name, Directory directory) const {
    return staysInside(name) && pathExists(fullPath(name, directory));
}

std::vector<std::string> Files::list(std::string_view folder, Directory directory) const {
    return staysInside(folder) ? listPath(fullPath(folder, directory)) : std::vector<std::string>{};
}

bool Files::write(std::string_view name, std::string_view content, Directory directory) {
    return isWritable(name, directory) && writePath(fullPath(name, directory), content);
}

bool Files::rename(std::string_view from, std::string_view to, Directory directory) {
    return isWritable(from, directory) && isWritable(to, directory) &&
           renamePath(fullPath(from, directory), fullPath(to, directory));
}

bool Files::remove(std::string_view name, Directory directory) {
    return isWritable(name, directory) && removePath(fullPath(name, directory));
}

} // namespace kipzo
