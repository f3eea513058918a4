/*
 * Writes records as JSON through a queue and reads them back directly. A protected save stores the
 * encoded record as a string beside a digest of it, and loadProtectedData computes that digest
 * again to tell whether the text was changed. Content that cannot be parsed gives an empty record,
 * after setAside has tried to rename the file.
 */
#include "toolkit/SaveFiles.hpp"

#include "engine/BuildSettings.hpp"
#include "engine/Engine.hpp"
#include "engine/Md5.hpp"

#include <nlohmann/json.hpp>

#include <regex.h>

namespace kipzo {

namespace {

constexpr std::size_t longestEmptyFile = 3;

// Changing the salts or their places would make protected files saved earlier count as tampered
// with.
std::string checkDigest(std::string_view data) {
    return SaveFiles::getHash(fmt::format("{}{}{}", settings::salt1, data, settings::salt2));
}

// The data stays a string, so the digest covers the exact text and does not depend on encoding the
// record the same way again.
std::string saveEnvelope(const std::string& data) {
    return encodeJson(
        {{"warning", "Do not try to modify this data, otherwise it will be discarded by the game!"},
         {"data", data},
         {"check", checkDigest(data)}});
}

} // namespace

void SaveFiles::saveData(const Json& record, std::string fileName, Protection protection,
                         std::function<void(bool)> callback) {
    // Encoded now, so later changes to the record do not reach a write that is still waiting.
    const std::string text = encodeJson(record);
    // Shared because write and report hold separate copies of what they capture.
    const auto isWritten = std::make_shared<bool>(false);
    const auto write = [=, this](const Callback& taskCallback) {
        *isWritten = writeContent(protection == Protection::Protected ? saveEnvelope(text) : text, fileName);
        taskCallback();
    };
    const auto report = [=] {
        if (callback)
            callback(*isWritten);
    };
    const auto now = std::chrono::floor<std::chrono::seconds>(engine_.system.wallClock());
    queue_.addTask(write, report, fmt::format("utils_save_{}", now.count()));
}

Json SaveFiles::loadData(std::string_view fileName, Directory directory) {
    if (!engine_.files.exists(fileName, directory))
        return Json::object();
    const auto content = engine_.files.read(fileName, directory);
    if (content && content->size() <= longestEmptyFile)
        return Json::object();
    // A failed read arrives here too and counts as damage.
    if (auto record = content ? parseJson(*content) : std::nullopt)
        return std::move(*record);
    setAside(fileName, directory);
    return Json::object();
}

std::pair<Json, bool> SaveFiles::loadProtectedData(std::string_view fileName, Directory directory) {
    Json envelope = loadData(fileName, directory);
    if (!envelope.contains("data"))
        return {std::move(envelope), false};

    const std::string data = envelope["data"].is_string() ? envelope["data"].get<std::string>() : "";
    // A missing check reads as null, which differs from the digest and so counts as tampering. The
    // record is still returned if it parses, and the caller decides what to do with it.
    const bool isTampered = envelope["check"] != checkDigest(data);
    auto record = parseJson(data);
    if (!record)
        setAside(fileName, directory);
    return {std::move(record).value_or(Json::object()), isTampered};
}

bool SaveFiles::writeContent(std::string_view text, std::string_view fileName) {
    const bool isWritten = engine_.files.write(fileName, text);
    if (!isWritten)
        engine_.print("utils: Can not write {}", fileName);
    return isWritten;
}

bool SaveFiles::removeData(std::string_view fileName) {
    return engine_.files.remove(fileName);
}

std::vector<std::string> SaveFiles::getListFile(std::string_view folder, Directory directory,
                                                const std::string& pattern) const {
    auto names = engine_.files.list(folder, directory);
    if (pattern.empty())
        return names;
    regex_t expression;
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
        throw Error(fmt::format("Invalid pattern {}", pattern));
    // regexec gives nonzero for no match. The pattern is not anchored by itself: "save" keeps
    // "mysave1.json", while "^save" drops it.
    std::erase_if(names,
                  [&](const auto& name) { return regexec(&expression, name.c_str(), 0, nullptr, 0) != 0; });
    regfree(&expression);
    return names;
}

std::string SaveFiles::getHash(std::string_view text) {
    return md5Hex(text);
}

// For "a.json" it tries "a.json.damaged", then "a.json.damaged2" and so on, so earlier copies are
// not overwritten.
void SaveFiles::setAside(std::string_view fileName, Directory directory) {
    std::string aside = fmt::format("{}.damaged", fileName);
    for (int number = 2; engine_.files.exists(aside, directory); ++number)
        aside = fmt::format("{}.damaged{}", fileName, number);
    if (engine_.files.rename(fileName, aside, directory))
        engine_.print("utils: {} is damaged and was kept as {}", fileName, aside);
    else
        engine_.print("utils: {} is damaged", fileName);
}

} // namespace kipzo
