#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kipzo {

enum class Directory { Resource, Documents, Temporary };

/// File access. Names come from save files and level data too, so one that could reach outside its directory
/// is treated as a file that does not exist and cannot be made. Resources are read-only.
class Files {
public:
    virtual ~Files() = default;

    std::optional<std::string> read(std::string_view name, Directory directory = Directory::Resource) const;
    bool exists(std::string_view name, Directory directory = Directory::Resource) const;

    /// The plain files of a folder; an empty name is the directory itself.
    std::vector<std::string> list(std::string_view folder, Directory directory) const;

    /// Replaces the file as a whole: whatever happens meanwhile, it holds the old content or the new.
    [[nodiscard]] bool write(std::string_view name, std::string_view content,
                             Directory directory = Directory::Documents);
    bool rename(std::string_view from, std::string_view to, Directory directory = Directory::Documents);
    bool remove(std::string_view name, Directory directory = Directory::Documents);

    /// Where the file is or would be, for messages.
    virtual std::string fullPath(std::string_view name, Directory directory) const = 0;

    static bool staysInside(std::string_view name);

private:
    virtual std::optional<std::string> readPath(const std::string& path) const = 0;
    virtual bool pathExists(const std::string& path) const = 0;
    virtual std::vector<std::string> listPath(const std::string& path) const = 0;
    virtual bool writePath(const std::string& path, std::string_view content) = 0;
    virtual bool renamePath(const std::string& from, const std::string& to) = 0;
    virtual bool removePath(const std::string& path) = 0;
};

} // namespace kipzo
