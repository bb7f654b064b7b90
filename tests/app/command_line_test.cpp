#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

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
    // The content beside the program is a link to the sources, whose documents lie beside it.
    const std::string shipped =
        Engine::Files::Join(Engine::Application::ProgramFolder(), "content/../docs/reference.md");
    const Engine::Result<std::string> written = Engine::Files::Read(shipped);
    ASSERT_TRUE(written) << written.Reason();
    EXPECT_TRUE(*written == outcome.output) << "docs/reference.md is stale: fenwyr --reference > docs/reference.md";
}

} // namespace
} // namespace Fenwyr
