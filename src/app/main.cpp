/*
 * Takes the program from its command line to its exit code. A request for a printed answer or for
 * the reference ends before anything is prepared; otherwise the game is prepared, started, run and
 * stopped, and the reason of a failure goes to stderr.
 */
#include "app/application.hpp"
#include "app/reference.hpp"
#include "engine/platform/application.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Fenwyr;

Engine::Result<> Play(const Options& options) {
    Engine::Application::QuitOnSignals();
    if (Engine::Result<> prepared = App::Prepare(options); !prepared) {
        return prepared;
    }
    Engine::Result<> started = App::Start(options);
    if (started) {
        App::Run();
    }
    // Stop follows a failed start too, but not a failed Prepare, which has already returned.
    App::Stop();
    // A failed start keeps its own reason, so the quit failure is asked for only after a run.
    if (started) {
        if (std::optional<std::string> failure = Engine::Application::QuitFailure()) {
            return Engine::Failure{std::move(*failure)};
        }
    }
    return started;
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "fenwyr: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int count, char** arguments) {
    const Engine::Result<Options> options = Options::Parse(count, arguments);
    if (!options) {
        return Fail(options.Reason());
    }
    if (!options->answer.empty()) {
        std::fputs(options->answer.c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (options->printsReference) {
        std::fputs(App::Reference().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    const Engine::Result<> played = Play(*options);
    return played ? EXIT_SUCCESS : Fail(played.Reason());
}
