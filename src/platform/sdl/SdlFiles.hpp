#pragma once

#include "engine/Files.hpp"

#include <filesystem>

namespace kipzo {

/// Reads through SDL, which also reaches into a phone's package, and writes to the file system.
class SdlFiles : public Files {
public:
    struct Folders {
        /// Searched in order.
        std::vector<std::filesystem::path> resources;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit SdlFiles(Folders folders) : folders_(std::move(folders)) {}

    std::string fullPath(std::string_view name, Directory directory) const override;

private:
    std::optional<std::string> readPath(const std::string& path) const override;
    bool pathExists(const std::string& path) const override;
    std::vector<std::string> listPath(const std::string& path) const override;
    bool writePath(const std::string& path, std::string_view content) override;
    bool renamePath(const std::string& from, const std::string& to) override;
    bool removePath(const std::string& path) override;

    Folders folders_;
};

} // namespace kipzo
