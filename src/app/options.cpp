/*
 * Turns the command line into Options: CLI11 writes each option straight into the fields of one
 * local object, and what it throws decides between an answer to print and a failure.
 */
#include "app/options.hpp"

#include "engine/platform/application.hpp"

#include <CLI/CLI.hpp>

namespace Fenwyr {

Engine::Result<Options> Options::Parse(int count, const char* const* arguments) {
    Options options;
    options.arguments.assign(arguments, arguments + count);

    CLI::App parser("Fenwyr, an action role-playing game for one player, a local network or online play.", "fenwyr");
    parser.set_version_flag("--version", "Fenwyr " + std::string(Engine::Application::Version()));
    parser.add_option("--content", options.contentFolder, "Play the game in this folder")->type_name("DIR");
    parser.add_option("--data", options.dataFolder, "Keep saves and settings in this folder")->type_name("DIR");
    parser.add_flag("--headless", options.isHeadless, "Run without a window or sound");
    parser.add_flag("--touch", options.usesTouch, "Use the touch controls");
    parser.add_flag("--online", options.isOnline, "Play on the central servers of the online game");
    parser.add_flag("--reference", options.printsReference, "Print the reference of authored types and fields");

    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must stand before the general one; otherwise `--help` would come back as a failure.
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        options.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        // The exception's text has no line end, and main prints the answer with fputs, which adds
        // none.
        options.answer = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        return Engine::Failure{std::string(error.what()) + " (see --help)"};
    }
    return options;
}

} // namespace Fenwyr
