/*
 * Starts a child process with both outputs on one pipe, collects the text until the pipe closes
 * and then checks how the child ended. runProcess owns the pipe and the wait, while spawn sets up
 * and starts the child.
 */
#include "bake/sound/Process.hpp"

#include "engine/Error.hpp"

#include <fmt/format.h>

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace kipzo::bake {
namespace {

/// Returns 0 or the number of the error.
int spawn(std::vector<std::string> command, int output, pid_t& child) {
    // posix_spawnp wants writable strings and a null at the end; `command` is a copy, so its words
    // can serve.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so they stay open in the child while the pipe's
    // own ends close.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int input) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(input, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(count));
    return text;
}

} // namespace

std::string runProcess(const std::vector<std::string>& command) {
    // Close-on-exec, or another thread's child would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw Error(fmt::format("cannot open a pipe to {}", command.front()));
    const auto [readEnd, writeEnd] = ends;
    pid_t child = 0;
    const int error = spawn(command, writeEnd, child);
    // The child holds its own copy; with this one open, the read below would never see the end.
    close(writeEnd);
    // Read before waiting, or a child that fills the pipe would block while the parent waits for
    // it.
    std::string output = readToEnd(readEnd);
    close(readEnd);
    // Checked only now so that both ends are closed before the throw.
    if (error != 0)
        throw Error(
            fmt::format("cannot run {}: {}", command.front(), std::generic_category().message(error)));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Error(fmt::format("{} failed: {}", command.front(), output));
    return output;
}

} // namespace kipzo::bake
