#pragma once

#include "bake/Files.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace kipzo::bake {

/// Work that is slow enough to be worth remembering.
struct Job {
    /// Blamed when `run` throws anything but a SourceError.
    Path source;
    /// Everything that the result depends on, starting with the step's name and a version that is raised
    /// whenever its code bakes differently. A job whose inputs have been seen before is not run.
    std::string inputs;
    /// Writes files into an empty folder, under their resource paths. Called on any thread.
    std::function<void(const Path& folder)> run;
};

/// What a job writes into this subfolder is for later steps, and does not become a resource.
inline constexpr std::string_view intermediates = "intermediates";

/// Outside the build folder, so that all presets and checkouts share the slow work.
Path defaultCache();

/// What the steps of a bake share: it runs their jobs, gathers their faults and fills the resource folder.
class Bakery {
public:
    struct Folders {
        Path content;
        Path resources;
        /// Results by the digest of their inputs. Any number of bakes may share it, even at once.
        Path cache;
    };

    explicit Bakery(Folders folders);

    /// The files with that extension in a folder of the content.
    std::vector<Path> sources(std::string_view folder, std::string_view extension = {}) const;
    const Path& content() const { return folders_.content; }

    /// Runs the jobs in parallel. Gives each one's folder, or nothing where it failed.
    std::vector<std::optional<Path>> run(const std::vector<Job>& jobs);
    /// Adds a resource that is too quickly made to need a job.
    void add(const Path& source, const Path& resource, std::string bytes);

    /// Notes what the work throws as a fault of the source, so that the other sources are still baked.
    bool attempt(const Path& source, const std::function<void()>& work);
    void report(std::string fault);
    const std::vector<std::string>& faults() const { return faults_; }
    int jobsRun() const { return jobsRun_; }

    /// Brings the resource folder up to date. What an earlier bake put there and no source gives any more is
    /// removed, unless there were faults.
    void deliver();

private:
    struct Resource {
        Path source;
        /// Where it lies in the cache; empty when `bytes` holds it.
        Path file;
        std::string bytes;
    };

    Path resultOf(const Job& job);
    void claim(const Path& resource, Resource made);
    void removeStaleResources() const;
    void pruneCache() const;

    Folders folders_;
    std::map<Path, Resource> resources_;
    std::mutex mutex_;
    std::vector<std::string> faults_;
    int jobsRun_ = 0;
};

} // namespace kipzo::bake
