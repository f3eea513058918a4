/*
 * Reads the command line, builds one Playtest from it and runs a script against it. States go to
 * the standard output and errors to the standard error, so the two can be read apart.
 */
#include "playtest/Playtest.hpp"
#include "playtest/Script.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

// The try takes in the whole body, so an exception from the set-up or the script ends in a message
// and a failing exit code.
int main(int argc, char** argv) try {
    using namespace kipzo;
    Simulation::Options options;
    std::string documents;
    std::string resources;
    std::pair<int, int> size{1136, 640};
    std::string script = "-";

    CLI::App cli("Plays Kipzo without a window, on a virtual clock, by a script.");
    cli.add_option("--data", documents, "The documents directory; by default a fresh temporary one");
    cli.add_option("--resources", resources, "Searched before the baked resources")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--size", size, "The screen in pixels, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    cli.add_option("--seed", options.seed, "Shifts the clocks, and so every random draw");
    cli.add_option("script", script, "One command a line; - is the standard input");
    // The macro itself returns from main, for --help as for a bad option.
    CLI11_PARSE(cli, argc, argv);

    options.documents = documents;
    if (!resources.empty())
        options.resources = {resources};
    options.pixels = {static_cast<float>(size.first), static_cast<float>(size.second)};
    // With "-" the result of this opening is ignored. An unreadable file is reported before the
    // game is built.
    std::ifstream file(script);
    if (script != "-" && !file)
        throw Error("Cannot read " + script);
    Playtest playtest(options);
    runScript(playtest, script == "-" ? std::cin : file, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kipzo-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
