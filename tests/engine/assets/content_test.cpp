/*
 * Writes small JSON files, loads them through Content and checks the nodes, components and assets
 * that come out, together with the faults reported on the way. Templates become source nodes that
 * Instantiate clones, while data files become assets that may point at templates and at one
 * another. Tests that reuse file names run in a fresh process, because a file is read once in a
 * run. The last test covers assets loaded by key from mounted folders, and how long they are
 * cached.
 */
#include "engine/assets/keyed_asset.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/json.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/alarm_bell.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/second_process.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

class Authored : public testing::Test {
protected:
    Authored() {
        // The JSON names these types by text, so they have to be registered before a test loads a
        // file.
        RegisterTypes<AlarmBell, GuardPost>();
        FailOnLoggedErrors();
    }
};

TEST_F(Authored, ABellIsLoadedClonedAndWired) {
    // A run reads each authored file once, and these tests author the same files.
    RunInFreshProcess([] {
        Content::AddFile("templates/bell.json", R"({
            "components": { "AlarmBell": { "radius": 3, "onRung": { "target": "Lamp", "action": "Activate" } } },
            "children": [{ "name": "Lamp", "active": false }] })");
        // Low replaces the template's onRung with two actions, while High keeps the template's own
        // and changes just its radius. The first action gives no argument, so High receives the
        // value that the bell rings with; the second fixes it at 1.5.
        Content::AddFile("templates/tower.json", R"({
            "children": [
                { "name": "Low", "template": "templates/bell", "overrides": { "Lamp": { "position": [0, 2, 0] } },
                  "components": { "AlarmBell": { "echo": "High", "onRung": [
                      { "target": "High", "action": "SetRadius" },
                      { "action": "SetRadius", "argument": 1.5 } ] } } },
                { "name": "High", "template": "templates/bell", "components": { "AlarmBell": { "radius": 9 } } } ] })");

        const Node& source = *Content::Find<Node>("templates/tower");
        const Node& tower = Instantiate(source);
        AlarmBell& low = *tower.FindChild("Low")->FindComponent<AlarmBell>();
        low.Ring();
        EXPECT_EQ(low.radius, 1.5f);
        // High was authored with 9 and now has 3, the radius that Low took from the template.
        EXPECT_EQ(low.echo->radius, 3);
        EXPECT_EQ(tower.FindChild("Low/Lamp")->Position().y, 2);

        EXPECT_FALSE(tower.FindChild("High/Lamp")->IsActive());
        // The echo reaches High some frames later, so its lamp is still dark right after the ring.
        StepFrames(30);
        EXPECT_TRUE(tower.FindChild("High/Lamp")->IsActive());
        // The clone's action must reach the clone's own lamp. Were targets still wired to the
        // template, this lamp would have been lit instead.
        EXPECT_FALSE(source.FindChild("High/Lamp")->IsActiveSelf());
    });
}

TEST_F(Authored, AssetsReferToEachOtherInRingsAndLoadAfterAllFields) {
    // Authors the same files as the test above.
    RunInFreshProcess([] {
        Content::AddFile("templates/bell.json",
                         R"({ "components": { "AlarmBell": { "radius": 4, "post": "Gate" } } })");
        // The references form rings: Gate and the bell name each other, as do Gate and Wall. The
        // relief list shows three ways to write one entry: a bare name for its first field, a list
        // of fields in order, and an object with named fields. Shed is named by the first entry
        // before the third one defines it.
        Content::AddFile("data/posts.json", R"({
            "Gate": { "type": "GuardPost", "watch": ["Day", "Night"], "banner": "#FF000080", "lookout": 2,
                      "bell": "templates/bell", "stores": { "bread": 5 },
                      "relief": ["Shed", ["Wall", 3], { "post": { "type": "GuardPost", "name": "Shed" } }] },
            "Wall": { "type": "GuardPost", "relief": "Gate" } })");

        GuardPost& gate = *Content::Find<GuardPost>("Gate");
        EXPECT_EQ(gate.watch, Watch::Day | Watch::Night);
        // The last two hex digits are alpha: 80 is 128.
        EXPECT_EQ(gate.banner, Color::FromBytes(255, 0, 0, 128));
        EXPECT_EQ(gate.lookout, Vector3(2));
        EXPECT_EQ(gate.stores.at("bread"), 5);
        EXPECT_EQ(gate.bell->post, &gate);
        // No file sets loadedRadius. It matches the bell's radius, so it can be taken only after
        // the bell's fields are read, even though the bell refers back to Gate.
        EXPECT_EQ(gate.loadedRadius, 4);
        ASSERT_EQ(gate.relief.size(), 3U);
        EXPECT_EQ(gate.relief[0].post, gate.relief[2].post);
        EXPECT_EQ(gate.relief[1].guards, 3);
        EXPECT_EQ(gate.relief[1].post->relief.at(0).post, &gate);
        EXPECT_EQ(gate.TypeName(), "Fenwyr.GuardPost");

        // The handle is taken before the unload because it can tell that its asset is gone, which
        // the plain reference cannot.
        const Ref<GuardPost> handle = gate;
        Content::Unload(gate);
        EXPECT_FALSE(handle);
        // Gate, Wall and the Shed written inside Gate make three posts, yet the count left after
        // unloading Gate is one, not two.
        EXPECT_EQ(Content::FindAll<GuardPost>().size(), 1U);
    });
}

// Shutdown ends the templates, and with them the assets that point into them; the next run reads both afresh.
TEST_F(Authored, ShutdownEndsTheAssetsWithTheTemplatesThatTheyReferTo) {
    // Authors the same files as the tests above.
    RunInFreshProcess([] {
        Content::AddFile("templates/bell.json", R"({ "components": { "AlarmBell": { "radius": 4 } } })");
        Content::AddFile("data/posts.json", R"({ "Gate": { "type": "GuardPost", "bell": "templates/bell" } })");
        const Ref<GuardPost> gateBefore = Content::Find<GuardPost>("Gate");
        const Ref<AlarmBell> bellBefore = gateBefore->bell;

        Frame::Shutdown();
        EXPECT_FALSE(gateBefore);
        EXPECT_FALSE(bellBefore);
        // Finding Gate again has to build a new post with a new bell; a post kept from before
        // would point at a bell that ended with the old templates.
        const GuardPost& gate = *Content::Find<GuardPost>("Gate");
        ASSERT_TRUE(gate.bell);
        EXPECT_FALSE(gate.bell->IsDestroyed());
        EXPECT_EQ(gate.loadedRadius, 4);
    });
}

TEST_F(Authored, OneRunReportsEveryFaultWithItsPlaceAndTheNearestName) {
    // Authors the same files as the test above.
    RunInFreshProcess([] {
        // Declared before any file is added, since the faults below are meant to be logged and the
        // fixture fails a test on logged errors.
        const ExpectedErrors expected;
        Content::AddFile("data/broken.json", "{ \"a\": 1,\n }");
        Content::AddFile("data/posts.json", R"({
            "Gate": { "type": "GuardPost", "wach": 1, "watch": "Nite", "relief": [["Gat", 300]], "bell": "templates/bel" },
            "Wall": { "type": "GardPost" } })");
        // The path "../.." starts at Lamp: one step up is the root of the file, and the second
        // leaves it.
        Content::AddFile("templates/bell.json", R"({
            "components": { "AlarmBell": { "radius": "far", "echo": "Lump", "onRung": { "action": "Rung" } } },
            "children": [{ "name": "Lamp", "components": { "AlarmBell": { "echo": "../.." }, "GuardPost": {} } }] })");
        Content::AddFile("templates/ring.json", R"({ "children": [{ "template": "templates/ring" }] })");
        Content::LoadEverything();

        // The matcher wants exactly these thirteen messages in any order, so a fault that is
        // missing, repeated or added fails the test. One bad value does not hide the next: "Gat"
        // and 300 stand in the same entry and both are reported. "Nite" is two letters away from
        // "None" but three edits from "Night", hence the suggestion.
        EXPECT_THAT(Content::Errors(),
                    testing::UnorderedElementsAre(
                        HasSubstr("data/broken.json: line 2"),
                        R"(data/posts.json: Wall: unknown type "GardPost"; the nearest is "GuardPost")",
                        R"(data/posts.json: Gate: unknown field "wach"; the nearest is "watch")",
                        R"(data/posts.json: Gate.watch: unknown Watch "Nite"; the nearest is "None")",
                        R"(data/posts.json: Gate.relief[0].post: unknown GuardPost "Gat"; the nearest is "Gate")",
                        "data/posts.json: Gate.relief[0].guards: expected a whole number from 0 to 255, found 300",
                        HasSubstr(R"(Gate.bell: unknown AlarmBell "templates/bel"; the nearest is "templates/bell")"),
                        R"(templates/bell.json: components.AlarmBell.radius: expected a number, found "far")",
                        HasSubstr(R"(echo: unknown node "Lump"; the nearest is "Lamp")"),
                        HasSubstr(R"(onRung[0]: unknown action "Rung"; the nearest is "Ring")"),
                        HasSubstr(R"(children.Lamp.components.AlarmBell.echo: "../.." leads out of the file)"),
                        HasSubstr("GuardPost is not a component class"),
                        HasSubstr("templates hold each other: templates/ring > templates/ring")));
    });
}

TEST_F(Authored, FieldsAppliedToALiveComponentAreCheckedAndTheLastFaultIsGivenBack) {
    const ExpectedErrors expected;
    AlarmBell& bell = Node::Create("Tower").AddComponent<AlarmBell>();
    EXPECT_TRUE(Content::Apply(bell, *Json::Parse(R"({ "radius": 6 })")));
    EXPECT_EQ(bell.radius, 6);

    const Result<> applied = Content::Apply(bell, *Json::Parse(R"({ "radius": "far", "radios": 7 })"));
    ASSERT_FALSE(applied);
    // Both fields are faulty, and the reason returned is that of "radios", the later one. The bad
    // radius leaves the earlier 6 in place.
    EXPECT_THAT(applied.Reason(), HasSubstr(R"(unknown field "radios"; the nearest is "radius")"));
    EXPECT_EQ(bell.radius, 6);
}

TEST_F(Authored, RunawayTemplatesAreErrors) {
    const ExpectedErrors expected;
    // Every level holds the next one twice, so the tree doubles as it deepens: 20 levels down
    // there would be over a million nodes. Both the depth and the number of nodes therefore need a
    // limit.
    for (int level = 0; level < 200; ++level) {
        const std::string next = fmt::format(R"({{ "template": "templates/{}" }})", level + 1);
        Content::AddFile(fmt::format("templates/{}.json", level), fmt::format(R"({{ "children": [{0}, {0}] }})", next));
    }
    Content::Find<Node>("templates/0");
    EXPECT_THAT(Content::Errors(), testing::Contains(HasSubstr("nested too deeply")));
    EXPECT_THAT(Content::Errors(), testing::Contains(HasSubstr("too many nodes")));
}

// An asset type for LoadByKey: a static Load turns a key into a shared pointer, or into a failure
// that passes on the reason of the read.
struct Note {
    std::string text;

    static Result<std::shared_ptr<Note>> Load(std::string_view key) {
        const Result<std::string> text = Content::Read(key);
        return text ? Result<std::shared_ptr<Note>>(std::make_shared<Note>(Note{*text})) : Failure{text.Reason()};
    }
};

TEST_F(Authored, KeyedAssetsAreCachedUntilASceneLoadsAndLiveWhileInUse) {
    const TemporaryFolder shipped, downloaded;
    ASSERT_TRUE(Files::Write(shipped / "a.txt", "old"));
    ASSERT_TRUE(Files::Write(shipped / "b.txt", "b"));
    ASSERT_TRUE(Files::Write(shipped / "scenes/town.json", R"({ "children": [{ "name": "Well" }] })"));
    ASSERT_TRUE(Files::Write(downloaded / "a.txt", "new"));
    Content::Mount(shipped.Path());
    // The folder mounted last wins: a.txt is in both and reads "new", while b.txt is still found
    // in the first.
    Content::Mount(downloaded.Path());

    const auto first = LoadByKeyAsync<Note>("a.txt");
    EXPECT_FALSE(first.IsDone());
    const std::shared_ptr<Note> inUse = Finish(first);
    EXPECT_EQ(inUse->text, "new");
    EXPECT_TRUE(LoadByKeyAsync<Note>("a.txt").IsDone());
    // The returned pointer is dropped at once, so from here the cache alone keeps this note alive.
    const std::weak_ptr<Note> unused = LoadByKey<Note>("b.txt");
    EXPECT_FALSE(unused.expired());

    ASSERT_TRUE(Finish(Content::LoadSceneAsync("town")));
    EXPECT_EQ(Scenes::Roots().at(0)->name, "Well");
    EXPECT_TRUE(unused.expired());
    // The scene load let go of b.txt, but a.txt is still held by inUse, so the same object comes
    // back instead of a second copy.
    EXPECT_EQ(LoadByKey<Note>("a.txt"), inUse);

    const ExpectedErrors missing("Cannot load");
    // The path leads out of the mounted folder and back to b.txt, a file that exists, so the null
    // result comes from the key and not from an absent file.
    EXPECT_EQ(LoadByKey<Note>("../" + Files::Name(shipped.Path()) + "/b.txt"), nullptr);
    EXPECT_FALSE(Content::LoadScene("nowhere"));
}

} // namespace
} // namespace Fenwyr::Engine
