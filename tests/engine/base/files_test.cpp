/*
 * Checks reading, writing and listing of files, and above all that a failed or interrupted write
 * leaves either the old state or the new one. FullDisk makes writes fail, while CommitUntilKilled
 * stops a group's commit part-way in a child process. After such a break the tests call
 * Files::Recover first and then compare the folder through Contents.
 */
#include "engine/base/files.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace Fenwyr::Engine {
namespace {

using testing::ElementsAre;
using Testing::TemporaryFolder;

/// Makes writes past a few bytes fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Exceeding the limit raises SIGXFSZ, which would end the process; once it is ignored, the
        // write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // The hard limit stays as it was, because an unprivileged process could not raise it again
        // in the destructor.
        const rlimit tiny{8, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

std::string Contents(const TemporaryFolder& folder) {
    std::string contents;
    for (const std::string& path : Files::ListRecursively(folder.Path())) {
        contents += Files::Name(path) + "=" + *Files::Read(path) + " ";
    }
    return contents;
}

/// Commits in a child process that is killed at its n-th system-call stop. Gives whether it got to the end.
bool CommitUntilKilled(Files::Group& group, int stops) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(1);
        }
        raise(SIGSTOP);
        // Leaving by _exit runs no exit handlers and does not print output a second time that was
        // buffered before the fork.
        _exit(group.Commit() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (; stops > 0 && WIFSTOPPED(status); --stops) {
        // The child runs on to its next system-call entry or exit, so one call takes two stops.
        // With stops at 0 it is killed at its own SIGSTOP, before the commit begins.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
    }
    if (WIFEXITED(status)) {
        return true;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

TEST(Files, WritesListsReadsAndDeletes) {
    const TemporaryFolder folder;
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::Write(folder / "b.sav", bytes));
    ASSERT_TRUE(Files::Write(folder / "a.sav", ""));
    ASSERT_TRUE(Files::Write(folder / "new/c.sav", "c"));
    ASSERT_TRUE(Files::Write(folder / "d.txt", "d"));
    EXPECT_EQ(*Files::Read(folder / "b.sav"), bytes);
    // The listing is sorted and does not go into subfolders, so new/c.sav shows up in the
    // recursive one alone.
    EXPECT_THAT(Files::List(folder.Path(), ".sav"), ElementsAre(folder / "a.sav", folder / "b.sav"));
    EXPECT_EQ(Files::ListRecursively(folder.Path(), ".sav").size(), 3U);
    EXPECT_TRUE(Files::Delete(folder / "b.sav"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(Files::Delete(folder / "b.sav"));
    EXPECT_THAT(Files::Read(folder / "b.sav").Reason(), testing::HasSubstr("b.sav: No such file"));
    EXPECT_FALSE(Files::Read(folder / "new"));
}

// A file that holds a key is never readable by others, even for a moment, nor after an interrupted write left its
// incoming copy readable.
TEST(Files, AFileForItsOwnerAloneReplacesAReadableOne) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "key.json", "old"));
    ASSERT_TRUE(Files::Write(folder / ".saving-file", "left over"));
    // The mode passed when opening a file applies only if that creates it, so a readable leftover
    // that was merely reopened would stay readable.
    ASSERT_EQ(chmod((folder / ".saving-file").c_str(), 0644), 0);
    ASSERT_TRUE(Files::Write(folder / "key.json", "new", Files::Flush::No, Files::Readers::OwnerOnly));
    struct stat written{};
    ASSERT_EQ(stat((folder / "key.json").c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0600u);
    EXPECT_EQ(*Files::Read(folder / "key.json"), "new");
}

TEST(Files, KnowsNamesThatLeaveTheirFolder) {
    // Two dots inside a name are fine; what is refused is a whole path part made of them.
    EXPECT_TRUE(Files::IsSafeRelativePath("maps/Old Town..json"));
    for (const char* path : {"", "..", "a/../b", "/etc", "a//b", "a/", "a\\b", "a\nb"}) {
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
    }
    const TemporaryFolder folder;
    Files::Group group(folder / "saves");
    group.Write("../out", "x");
    // The bad path surfaces here, as Write gives no result that the test could check.
    EXPECT_FALSE(group.Commit());
    EXPECT_EQ(Contents(folder), "");
}

TEST(Files, AFullDiskLeavesTheOldFiles) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "a", "old"));
    Files::Group group(folder.Path());
    group.Write("a", "new");
    group.Write("b", "far too long to fit");
    bool hasWritten = true;
    {
        // The limit holds for the whole process, so it ends with this block, before results are
        // reported or the folder is recovered.
        const FullDisk fullDisk;
        // The group is tried once the single write has failed. Its "new" fits in 8 bytes but the
        // text for b does not, so a must keep its old content too.
        hasWritten = Files::Write(folder / "a", "far too long to fit") || group.Commit();
    }
    EXPECT_FALSE(hasWritten);
    EXPECT_TRUE(Files::Recover(folder.Path()));
    EXPECT_EQ(Contents(folder), "a=old ");
}

TEST(Files, AGroupKilledAtAnyStepIsAllOldOrAllNew) {
    std::set<std::string> outcomes;
    bool hasFinished = false;
    // Each round starts from a fresh folder and lets one more system call finish, until the child
    // exits by itself.
    for (int stops = 0; !hasFinished; stops += 2) {
        const TemporaryFolder folder;
        ASSERT_TRUE(Files::Write(folder / "a", "old", Files::Flush::No));
        ASSERT_TRUE(Files::Write(folder / "c", "old", Files::Flush::No));
        Files::Group group(folder.Path());
        group.Write("a", "new");
        group.Write("b", "new");
        group.Delete("c");
        hasFinished = CommitUntilKilled(group, stops);
        ASSERT_TRUE(Files::Recover(folder.Path()));
        outcomes.insert(Contents(folder));
    }
    // The set is sorted and holds no duplicates, so any half-done state would appear here as a
    // third entry.
    EXPECT_THAT(outcomes, ElementsAre("a=new b=new ", "a=old c=old "));
}

} // namespace
} // namespace Fenwyr::Engine
