#include "engine/assets/content.hpp"
#include "engine/assets/downloads/downloads.hpp"
#include "engine/base/files.hpp"
#include "engine/http/module.hpp"
#include "engine/platform/application.hpp"
#include "standins/download_stand_in.hpp"
#include "support/frames.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Download : public testing::Test {
protected:
    Download() {
        InstallHttp();
        // Sits below the temporary folder, so that a file written outside the player's folder
        // would still show up in a listing of the whole.
        Application::MutableSetup().dataFolder = data / "player";
    }

    /// What the program does at each start before it downloads.
    std::vector<std::string> Restart() {
        // The groups are served anew as they stand now, so a test that changes them publishes a
        // new version with its next restart. The catalogue must be registered before the check,
        // which goes by what has been added.
        EXPECT_TRUE(Downloads::AddCatalogue("main", ServeCatalogue(web, groups)));
        const std::vector<std::string> newer = Finish(Downloads::CheckForCatalogueUpdates());
        EXPECT_TRUE(Finish(Downloads::UpdateCatalogues(newer)));
        return newer;
    }

    static DownloadStatus Fetch(const std::vector<std::string>& keys) {
        const auto status = Downloads::Download(keys);
        StepUntil([&] { return status->isDone; });
        return *status;
    }

    TemporaryFolder data;
    WebStandIn web;
    // The sizes return in the tests: winter has 4 + 3 = 7 bytes and summer 8. The key "shared"
    // brings in both groups. The blank and the # in a name must be escaped in its address, where a
    // bare # would end the path.
    std::vector<ServedGroup> groups{
        {"winter", {"snow", "shared"}, {{"art/snow #1.txt", "snow"}, {"ice.txt", "ice"}}},
        {"summer", {"shared", "sun"}, {{"sun.txt", "sunshine"}}},
    };
};

TEST_F(Download, FetchesOnlyTheGroupsThatTheKeysNeedAndOnlyOnce) {
    EXPECT_THAT(Restart(), ElementsAre("main"));
    EXPECT_THAT(Downloads::Catalogues().at(0).loaded.Keys(), ElementsAre("snow", "shared", "sun"));
    // A key that no group has does no harm: the download succeeds with winter's seven bytes.
    const DownloadStatus first = Fetch({"snow", "unknown"});
    EXPECT_TRUE(first.hasSucceeded);
    EXPECT_EQ(first.totalBytes, 7);
    EXPECT_EQ(first.downloadedBytes, 7);
    EXPECT_EQ(*Content::Read("art/snow #1.txt"), "snow");
    EXPECT_FALSE(Content::Locate("sun.txt"));

    EXPECT_THAT(Restart(), IsEmpty());
    // Both groups are asked for, but winter is already there, so only summer's eight bytes count.
    EXPECT_EQ(Fetch({"shared", "sun"}).totalBytes, 8);
    EXPECT_EQ(web.CountRequests("/winter/*"), 2);
    EXPECT_EQ(web.CountRequests("/summer/*"), 1);
}

TEST_F(Download, ABrokenGroupIsNotUsedAndOnlyItsMissingFilesAreFetchedAgain) {
    Restart();
    for (const WebFault fault : {WebFault::Garble, WebFault::Truncate, WebFault::Refuse}) {
        web.SetFault(fault, "/winter/ice.txt");
        EXPECT_FALSE(Fetch({"shared"}).hasSucceeded);
        // The snow file arrived, yet it can't be located, since a group comes into use only as a
        // whole. Summer is complete and not affected.
        EXPECT_FALSE(Content::Locate("art/snow #1.txt"));
        EXPECT_TRUE(Content::Locate("sun.txt"));
    }
    web.SetFault(WebFault::None);
    // Only the three bytes of the ice file are still missing; snow is kept from the failed
    // attempts.
    EXPECT_EQ(Fetch({"shared"}).totalBytes, 3);
    EXPECT_EQ(*Content::Read("ice.txt"), "ice");
}

TEST_F(Download, ANewVersionReplacesChangedAlteredAndDroppedFiles) {
    Restart();
    Fetch({"shared"});
    // As long as the original, eight bytes, so that the change can't be told by the size and only
    // the content gives it away.
    ASSERT_TRUE(Files::Write(*Content::Locate("sun.txt"), "moonbeam"));
    groups[0].files = {{"ice.txt", "thaw"}};
    EXPECT_THAT(Restart(), ElementsAre("main"));
    EXPECT_TRUE(Fetch({"shared"}).hasSucceeded);
    EXPECT_EQ(*Content::Read("ice.txt"), "thaw");
    EXPECT_EQ(*Content::Read("sun.txt"), "sunshine");
    EXPECT_FALSE(Content::Locate("art/snow #1.txt"));
}

TEST_F(Download, TheCachedCatalogueServesWhileTheServerFails) {
    Restart();
    Fetch({"sun"});
    for (const WebFault fault : {WebFault::Refuse, WebFault::Garble}) {
        web.SetFault(fault);
        EXPECT_THAT(Restart(), IsEmpty());
        // The restart passes because it had no newer catalogue to fetch. Asked for by name, the
        // update has to reach the server and fails, and the loaded catalogue must outlast that.
        EXPECT_FALSE(Finish(Downloads::UpdateCatalogues({"main"})));
        EXPECT_TRUE(Fetch({"sun"}).hasSucceeded);
        EXPECT_EQ(Downloads::Catalogues().at(0).loaded.groups.size(), 2U);
    }
}

TEST_F(Download, NamesCannotLeaveTheCacheFolder) {
    // One path climbs out through its file name, the other through its group name. The catalogue
    // itself is accepted; it is the downloads that fail, and they leave nothing behind.
    groups = {{"sly", {"a"}, {{"../../../../../out.txt", "x"}}}, {"..", {"b"}, {{"out.txt", "x"}}}};
    Restart();
    EXPECT_FALSE(Fetch({"a"}).hasSucceeded);
    EXPECT_FALSE(Fetch({"b"}).hasSucceeded);
    EXPECT_THAT(Files::ListRecursively(data.Path()), ElementsAre(data / "player/downloads/main/catalogue.json"));
    EXPECT_FALSE(Downloads::AddCatalogue("../main", web.Url()));
}

TEST_F(Download, ReportsProgressAndKeepsToItsLimit) {
    groups[1].files = {{"sun.txt", std::string(100000, 's')}};
    Restart();
    Downloads::SetMaxConcurrentRequests(2);
    // Held answers keep both places taken by winter's files. The 30 further frames give a third
    // request time to appear if the limit didn't hold.
    web.Hold();
    const auto status = Downloads::Download({"shared"});
    StepUntil([&] { return web.CountRequests("/winter/*") == 2; });
    StepFrames(30);
    EXPECT_EQ(web.CountRequests("/summer/*"), 0);
    web.Release();
    web.Throttle(1);
    // Winter has seven bytes in all, so more than seven means that part of the sun file is counted
    // while it is still on its way.
    StepUntil([&] { return status->downloadedBytes > 7; });
    EXPECT_FALSE(status->isDone);
    web.Throttle(0);
    StepUntil([&] { return status->isDone; });
    EXPECT_TRUE(status->hasSucceeded);
}

} // namespace
} // namespace Fenwyr::Engine
