/*
 * Bakes all the sources, or paints one preview if the show subcommand is given. Parsing fills in
 * the folders and options first, since the Bakery is made from the folders. Either way the faults
 * that the Bakery has gathered are printed at the end, and a single one makes the exit code a
 * failure.
 */
#include "bake/Steps.hpp"
#include "bake/preview/Previews.hpp"
#include "bake/stage/Stage.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace kipzo::bake;

Bitmap preview(Bakery& bakery, const Path& subject, const PreviewOptions& options) {
    // All the art is baked even for one subject, as rigs and stages look up their pictures and
    // skeletons in it.
    const Art art = bakeArt(bakery);
    // The extension picks the preview, and a subject with none of these three is taken as an atlas
    // name. Drawings and rigs are matched by comparing whole paths with those in the art, so a
    // relative path must be made canonical first.
    if (subject.extension() == ".svg")
        return previewDrawing(art, canonical(subject), options);
    if (subject.extension() == ".rig")
        return previewRig(art, canonical(subject), options);
    if (subject.extension() == ".stage")
        return previewStage(art, readStage(subject, readPrefabs(bakery), art), options);
    return previewAtlas(art, subject, options);
}

} // namespace

// The try spans the whole body, so an exception from any step ends in a message and a failing exit
// code.
int main(int argc, char** argv) try {
    Bakery::Folders folders{
        .content = KIPZO_CONTENT_DIR, .resources = KIPZO_BAKE_DIR, .cache = defaultCache()};
    CLI::App app("Bakes the sources in content/ into the game's resources.");
    app.add_option("--content", folders.content, "The sources")->capture_default_str();
    app.add_option("--resources", folders.resources, "Where the results go")->capture_default_str();
    app.add_option("--cache", folders.cache, "Where slow work is remembered")->capture_default_str();

    Path subject;
    Path image;
    PreviewOptions options;
    CLI::App* show = app.add_subcommand("show", "Paints a preview instead");
    // Required within show; a plain bake does not ask for it.
    show->add_option("subject", subject, "A .svg, .rig or .stage file, or the name of an atlas")->required();
    show->add_option("image", image, "The PNG file to write")->required();
    show->add_option("--zoom", options.zoom, "Pixels to a unit")->check(CLI::PositiveNumber);
    show->add_option("--only", options.only, "Pictures or skeletons whose names contain one of these");
    show->add_option("--skin", options.skin, "The skin that a rig wears");
    show->add_option("--poses", options.poses, "How many of each animation")->check(CLI::PositiveNumber);
    show->add_flag("--bodies", options.showsBodies, "Outline a stage's bodies");
    show->add_option("-x", options.x, "A stage from here to there");
    show->add_option("-y", options.y, "A stage from this height down to that");
    // The macro itself returns from main on bad arguments and after printing the help, so no
    // baking starts then.
    CLI11_PARSE(app, argc, argv);

    Bakery bakery(folders);
    if (show->parsed())
        bakery.attempt(subject, [&] { preview(bakery, subject, options).save(image); });
    else
        bakeAll(bakery);
    for (const std::string& fault : bakery.faults())
        fmt::print(stderr, "{}\n", fault);
    return bakery.faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
