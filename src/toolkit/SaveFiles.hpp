#pragma once

#include "engine/Files.hpp"
#include "engine/Json.hpp"
#include "toolkit/Queue.hpp"

namespace kipzo {

/// A protected file wraps its record in an envelope whose digest reveals edits made outside the game.
enum class Protection { Plain, Protected };

/// Keeps records as JSON files in the documents directory.
class SaveFiles {
public:
    explicit SaveFiles(Engine& engine) : engine_(engine), queue_(engine) {}

    /// Replaces the file, after any write still queued. When that fails the old file stays as it was.
    void saveData(const Json& record, std::string fileName, Protection protection,
                  std::function<void(bool isWritten)> callback = {});

    /// A missing or empty file gives an empty record. So does a damaged document, which is first set aside
    /// under its name followed by ".damaged", so that the next save does not destroy it.
    Json loadData(std::string_view fileName, Directory directory = Directory::Documents);

    /// The record in an envelope, and whether it was tampered with. A plain record is accepted unchecked.
    std::pair<Json, bool> loadProtectedData(std::string_view fileName,
                                            Directory directory = Directory::Documents);

    /// Both act at once, outside the queue, and say whether they succeeded.
    bool writeContent(std::string_view text, std::string_view fileName);
    bool removeData(std::string_view fileName);

    /// The plain files of a folder whose names contain a match of the regular expression.
    std::vector<std::string> getListFile(std::string_view folder, Directory directory,
                                         const std::string& pattern = {}) const;

    /// MD5, in hexadecimal.
    static std::string getHash(std::string_view text);

private:
    void setAside(std::string_view fileName, Directory directory);

    Engine& engine_;
    Queue queue_;
};

} // namespace kipzo
