/*
 * Runs jobs on worker threads, keeps each result in a cache folder named by the digest of its
 * inputs, and brings the resource folder in line with what was made. Files from jobs and bytes
 * from add() both go through claim(), which lets one source have each path. Faults are gathered
 * along the way instead of ending the bake. deliver() belongs at the end, since it treats whatever
 * is unclaimed by then as stale. The mutex guards the faults and the job count, which workers
 * touch; run() makes its claims after the workers have ended.
 */
#include "bake/Bakery.hpp"

#include "bake/Source.hpp"
#include "engine/Md5.hpp"

#include <fmt/core.h>

#include <atomic>
#include <random>
#include <thread>

namespace kipzo::bake {

namespace fs = std::filesystem;

namespace {

/// Lists what bakes have put into the resource folder, so that nothing else is ever removed from it.
constexpr std::string_view manifestName = ".baked";
// Counted from the last use, because resultOf() renews the time of a result it finds.
constexpr std::chrono::hours cacheLife{72};

// Equal size and time count as unchanged, without reading the contents. Copying the time at the
// end is what lets the next bake skip the file.
void copyIfChanged(const Path& from, const Path& to) {
    if (exists(to) && file_size(to) == file_size(from) && last_write_time(to) == last_write_time(from))
        return;
    create_directories(to.parent_path());
    copy_file(from, to, fs::copy_options::overwrite_existing);
    last_write_time(to, last_write_time(from));
}

} // namespace

Path defaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"))
        return Path(cache) / "kipzo-bake";
    if (const char* home = std::getenv("HOME"))
        return Path(home) / ".cache/kipzo-bake";
    return std::filesystem::temp_directory_path() / "kipzo-bake";
}

Bakery::Bakery(Folders folders) : folders_(std::move(folders)) {
    if (!is_directory(folders_.content))
        throw Error(folders_.content.string() + " is not a folder");
    // Needs an existing folder, hence the check before it.
    folders_.content = canonical(folders_.content);
    create_directories(folders_.cache);
}

std::vector<Path> Bakery::sources(std::string_view folder, std::string_view extension) const {
    return filesIn(folders_.content / folder, extension);
}

std::vector<std::optional<Path>> Bakery::run(const std::vector<Job>& jobs) {
    std::vector<std::optional<Path>> results(jobs.size());
    // Each worker draws the next index, so no job is taken twice and each slot of results has one
    // writer. The vector has its full size from the start, so the slots need no lock.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may give 0, which would leave nobody to run the jobs.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                attempt(jobs[i].source, [&] { results[i] = resultOf(jobs[i]); });
        });
    // Destroying the threads joins them. The results must not be read before this.
    workers.clear();

    // Claiming in the order of the jobs, on one thread, makes the choice between two rivals
    // independent of which job finished first.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!results[i])
            continue;
        for (const Path& file : filesIn(*results[i]))
            if (const Path resource = file.lexically_relative(*results[i]);
                *resource.begin() != intermediates)
                claim(resource, {.source = jobs[i].source, .file = file});
    }
    return results;
}

Path Bakery::resultOf(const Job& job) {
    Path result = folders_.cache / md5Hex(job.inputs);
    if (exists(result)) {
        // Keeps a result that is still in use from being pruned.
        last_write_time(result, fs::file_time_type::clock::now());
        return result;
    }

    // A result appears in one step, so neither a failure nor another bake ever finds half of one.
    const Path draft = fmt::format("{}.{}", result.string(), std::random_device()());
    create_directories(draft);
    try {
        job.run(draft);
    } catch (...) {
        remove_all(draft);
        throw;
    }
    // Renaming onto a filled folder fails, which is fine when another bake has put the same result
    // there. The draft is then removed; after a successful rename there is none left to remove. If
    // no result exists either way, the failure was a real one.
    std::error_code anotherBakeWasFirst;
    rename(draft, result, anotherBakeWasFirst);
    remove_all(draft);
    if (!exists(result))
        throw Error("cannot write " + result.string());

    const std::scoped_lock lock(mutex_);
    ++jobsRun_;
    return result;
}

void Bakery::add(const Path& source, const Path& resource, std::string bytes) {
    claim(resource, {.source = source, .bytes = std::move(bytes)});
}

void Bakery::claim(const Path& resource, Resource made) {
    attempt(made.source, [&] {
        // Normalizing first lets two spellings of one path collide, and moves steps upwards to the
        // front: "gfx/../../a" becomes "../a" and is refused.
        const Path path = resource.lexically_normal();
        if (path.is_absolute() || *path.begin() == "..")
            throw Error(path.string() + " lies outside the resources");
        if (const auto rival = resources_.find(path); rival != resources_.end())
            throw Error(fmt::format("{} is also made by {}", path.string(),
                                    proximate(rival->second.source).string()));
        resources_.emplace(path, made);
    });
}

bool Bakery::attempt(const Path& source, const std::function<void()>& work) {
    try {
        work();
        // A SourceError already names its place; the handler for other exceptions adds the source.
        return true;
    } catch (const SourceError& fault) {
        report(fault.what());
    } catch (const std::exception& fault) {
        report(SourceError(source, 0, fault.what()).what());
    }
    return false;
}

void Bakery::report(std::string fault) {
    // Workers get here through attempt(), several at once.
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(faults_, fault) == faults_.end())
        faults_.push_back(std::move(fault));
}

void Bakery::deliver() {
    for (const auto& [path, resource] : resources_) {
        const Path target = folders_.resources / path;
        // Bytes are compared with the target first, so an unchanged file is not written again.
        if (!resource.file.empty())
            copyIfChanged(resource.file, target);
        else if (!exists(target) || readFile(target) != resource.bytes)
            writeFile(target, resource.bytes);
    }
    removeStaleResources();
    pruneCache();
}

void Bakery::removeStaleResources() const {
    const Path manifest = folders_.resources / manifestName;
    std::string delivered;
    for (const auto& [path, resource] : resources_)
        delivered += path.string() + '\n';
    for (const std::string& path : split(exists(manifest) ? readFile(manifest) : "", '\n')) {
        if (resources_.contains(path))
            continue;
        // After a fault, a missing path may just belong to a source that failed. Its file stays
        // and so does its line in the manifest, so that a later bake without faults can still
        // remove it.
        if (faults_.empty())
            remove(folders_.resources / path);
        else
            delivered += path + '\n';
    }
    writeFile(manifest, delivered);
}

void Bakery::pruneCache() const {
    const auto oldest = fs::file_time_type::clock::now() - cacheLife;
    const std::size_t digestLength = md5Hex("").size();
    for (const auto& entry : fs::directory_iterator(folders_.cache)) {
        // The stem cuts off a draft's random suffix, so drafts left by a bake that was killed are
        // pruned too. Names that do not look like a digest are left alone.
        const std::string stem = entry.path().stem();
        const bool isResult =
            stem.size() == digestLength && stem.find_first_not_of("0123456789abcdef") == stem.npos;
        // Another bake may remove the entry in the meantime; the error code makes that a reason to
        // skip it, not a failure.
        std::error_code gone;
        if (isResult && entry.last_write_time(gone) < oldest && !gone)
            remove_all(entry.path(), gone);
    }
}

} // namespace kipzo::bake
