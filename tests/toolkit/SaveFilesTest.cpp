/*
 * Writes save files into the simulated documents folder and reads them back, whole, edited,
 * damaged or impossible to open. Protected records travel in an envelope whose check tells whether
 * the data was changed, and loading returns the record with that verdict. Files that cannot be
 * read are renamed rather than overwritten. The last test covers the queue on its own, where each
 * task must call back before the next one starts.
 */
#include "toolkit/ToolkitFixture.hpp"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace kipzo {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Saves : ToolkitFixture {
    SaveFiles& saves = toolkit.saves;
    const Json record{{"stars", 7}};

    // Throws when the file is absent, which ends the test with an error.
    std::string contentOf(std::string_view file) {
        return engine.files.read(file, Directory::Documents).value();
    }
};

TEST_F(Saves, AnEnvelopeRevealsEveryEditButAPlainRecordIsAccepted) {
    saves.saveData(record, "save", Protection::Protected);
    EXPECT_EQ(saves.loadProtectedData("save"), std::pair(record, false));
    // Reading the protected file as plain data gives the envelope itself, which can then be
    // edited.
    const Json envelope = saves.loadData("save");
    EXPECT_EQ(envelope.size(), 3u);

    for (const Json& edit : {Json{{"data", R"({"stars":99})"}}, Json{{"check", "0"}},
                             Json{{"check", nullptr}}, Json{{"data", 5}}}) {
        // A merge patch replaces the fields it names, and a null removes one, so the third edit is
        // an envelope without its check.
        Json edited = envelope;
        edited.merge_patch(edit);
        saves.saveData(edited, "save", Protection::Plain);
        EXPECT_TRUE(saves.loadProtectedData("save").second) << edit;
    }

    saves.saveData(record, "save", Protection::Plain);
    EXPECT_EQ(saves.loadProtectedData("save"), std::pair(record, false));
}

TEST_F(Saves, DamagedFilesAreEachSetAsideAndEmptyOnesAreNot) {
    // The last text is a valid empty record followed by a blank: it loads like the damaged ones
    // but stays in place.
    for (const auto* content : {"{\"stars\": 7", "garbage", "{} "}) {
        saves.writeContent(content, "save");
        EXPECT_EQ(saves.loadProtectedData("save"), std::pair(Json::object(), false));
    }
    EXPECT_EQ(contentOf("save.damaged"), "{\"stars\": 7");
    // The name is matched as a pattern, where the dot stands for the "a". The second damaged file
    // gets a number, so the first survives.
    EXPECT_THAT(saves.getListFile("", Directory::Documents, "dam.ged"),
                UnorderedElementsAre("save.damaged", "save.damaged2"));
    // Succeeds because the empty record was not moved away.
    EXPECT_TRUE(saves.removeData("save"));
    EXPECT_EQ(saves.loadData("save"), Json::object());
}

TEST_F(Saves, AFileThatCannotBeOpenedIsSetAsideToo) {
    // Unlike a file without permissions, a socket is closed even to the administrator.
    ASSERT_EQ(mknod((sim.documents() / "save").c_str(), S_IFSOCK, 0), 0);
    EXPECT_EQ(saves.loadData("save"), Json::object());
    // The file is renamed as it is, which works without opening it.
    EXPECT_TRUE(std::filesystem::is_socket(sim.documents() / "save.damaged"));
}

TEST_F(Saves, AFailedWriteIsReportedKeepsTheOldFileAndLetsLaterOnesThrough) {
    const auto report = [this](bool isWritten) { events.push_back(isWritten ? "written" : "failed"); };
    saves.saveData(record, "save", Protection::Plain, report);
    // The draft that every write goes through cannot be made.
    std::filesystem::create_directory(sim.documents() / "save.tmp");
    saves.saveData({{"stars", 8}}, "save", Protection::Plain, report);
    // A write to another file still goes through, so the failure has not blocked those waiting
    // behind it.
    saves.saveData(record, "other", Protection::Plain, report);

    EXPECT_THAT(news(), ElementsAre("written", "failed", "written"));
    EXPECT_EQ(saves.loadData("save"), record);
}

TEST_F(Saves, AQueueStartsEachTaskOnceAndInOrder) {
    Queue queue(engine);
    Callback finish;
    const auto work = [&](std::string name) {
        return [&, name](Callback taskCallback) {
            events.push_back(name);
            finish = taskCallback;
        };
    };
    queue.addTask(work("a"), note("a done"));
    // Removed while "a" is running, before its turn came.
    queue.removeTask(queue.addTask(work("dropped")));
    queue.addTask(work("b"), [&] { queue.addTask(work("c")); });
    EXPECT_THAT(news(), ElementsAre("a"));

    const Callback finishFirst = finish;
    finishFirst();
    // A repeated callback has no effect. If it counted, it would end "b", which has just started.
    finishFirst();
    EXPECT_THAT(news(), ElementsAre("a done", "b"));
    // Finishing "b" starts "c", which assigns finish anew. Emptying it first keeps the callback
    // from being replaced while it runs.
    std::exchange(finish, {})();
    EXPECT_THAT(news(), ElementsAre("c"));
    // "c" has started but not finished, and a running task still counts.
    EXPECT_EQ(queue.size(), 1u);
}

} // namespace

} // namespace kipzo
