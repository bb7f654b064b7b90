#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace Fenwyr {
namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome RunShell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) {
        output += static_cast<char>(letter);
    }
    return {WEXITSTATUS(pclose(pipe)), output};
}

std::string Program() {
    return "'" + Engine::Application::ProgramFolder() + "/fenwyr' --data '" + Engine::Application::DataFolder() + "' ";
}

TEST(CommandLine, AnswersQuestionsAndRefusesBadOptionsInOneLine) {
    EXPECT_THAT(RunShell(Program() + "--help").output, testing::HasSubstr("--headless"));
    EXPECT_THAT(RunShell(Program() + "--version").output, testing::MatchesRegex("Fenwyr [0-9.]+\n"));

    for (const char* arguments : {"--colour", "--content", "--headless --content /nowhere"}) {
        const Outcome outcome = RunShell(Program() + arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.output, testing::MatchesRegex("fenwyr: [^\n]+\n")) << arguments;
    }
}

// A scene that the start needs and cannot read ends the program at once, with a failure and the reason in one line,
// rather than leaving a black window.
TEST(CommandLine, AStartOrHomeSceneThatCannotBeReadStopsTheProgramWithItsReason) {
    const Testing::TemporaryFolder content;
    const std::string shipped = Engine::Application::ProgramFolder() + "/content/.";
    ASSERT_EQ(RunShell("cp -r '" + shipped + "' '" + content.Path() + "'").status, 0);
    // The window's graphics driver leaks a little, as the test programs allow for too.
    ASSERT_TRUE(Engine::Files::Write(content / "leaks.supp", "leak:<unknown module>\n"));
    const std::string run = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" +
                            (content / "leaks.supp") + ":print_suppressions=0' timeout 60 " + Program() +
                            "--content '" + content.Path() + "'";
    for (const std::string scene : {"start", "home"}) {
        const std::string file = content / ("scenes/" + scene + ".json");
        const std::string kept = *Engine::Files::Read(file);
        ASSERT_TRUE(Engine::Files::Write(file, R"({"children": [{"name": )"));
        const Outcome outcome = RunShell(run);
        EXPECT_EQ(outcome.status, 1) << scene << ": " << outcome.output;
        // The start scene's line is all that is printed; the home scene's ends what the running game logged.
        const std::string line = "fenwyr: [^\n]*scenes/" + scene + "\\.json cannot be read: [^\n]+\n";
        EXPECT_THAT(outcome.output, testing::MatchesRegex(scene == "start" ? line : "(.*\n)?" + line)) << scene;
        ASSERT_TRUE(Engine::Files::Write(file, kept));
    }
}

TEST(CommandLine, StopsCleanlyOnEitherSignal) {
    for (const std::string signal : {"INT", "TERM"}) {
        const Outcome outcome =
            RunShell("timeout --foreground --preserve-status -s " + signal + " 5 " + Program() + "--headless");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
}

TEST(CommandLine, TheReferenceInTheDocumentsIsTheOneThatTheProgramPrints) {
    const Outcome outcome = RunShell(Program() + "--reference");
    ASSERT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::HasSubstr("\n### MonsterCharacter\n"));
    // What is authored but ignored while the game runs says so, in its row or in the list of actions.
    EXPECT_THAT(outcome.output, testing::HasSubstr("\n| `apply` | yes or no — the game does not read it |\n"));
    EXPECT_THAT(outcome.output, testing::HasSubstr(", `StartChanneledAbility` (does nothing while the game runs), "));
    // The content beside the program is a link to the sources, whose documents lie beside it.
    const std::string shipped =
        Engine::Files::Join(Engine::Application::ProgramFolder(), "content/../docs/reference.md");
    const Engine::Result<std::string> written = Engine::Files::Read(shipped);
    ASSERT_TRUE(written) << written.Reason();
    EXPECT_TRUE(*written == outcome.output) << "docs/reference.md is stale: fenwyr --reference > docs/reference.md";
}

// Asked for its options, the script that builds and starts the game answers at once: from the game when it is built,
// and otherwise by saying that it is not, without building it.
TEST(CommandLine, ThePlayScriptAnswersForHelpWithoutBuilding) {
    const Testing::TemporaryFolder folder;
    const std::string script = folder / "play";
    std::filesystem::copy_file(Engine::Files::Join(Engine::Application::ProgramFolder(), "../../play"), script);
    const Outcome unbuilt = RunShell("'" + script + "' --help");
    EXPECT_EQ(unbuilt.status, 0);
    EXPECT_THAT(unbuilt.output, testing::HasSubstr("not built yet"));
    EXPECT_FALSE(std::filesystem::exists(folder / "build"));

    std::filesystem::create_directories(folder / "build/release");
    const std::string game = folder / "build/release/fenwyr";
    ASSERT_TRUE(Engine::Files::Write(game, "#!/bin/sh\necho \"options: $*\"\n"));
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    EXPECT_EQ(RunShell("'" + script + "' --touch --help").output, "options: --touch --help\n");
}

} // namespace
} // namespace Fenwyr
