/*
 * Checks JSON conversion of arrays and item amounts, the completion of jobs within a frame, and
 * helpers that walk a node's children. The tests are independent of each other and compare whole
 * results, including their order.
 */
#include "core/scene_utils.hpp"
#include "core/tools/job_handle_completer.hpp"
#include "core/tools/json_helpers.hpp"
#include "support/frames.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using Engine::Json;
using Engine::Node;

// A minimal item with a text id. IsSameKey is a friend so that argument-dependent lookup finds it
// from generic code.
struct Coin {
    std::string id;

    const std::string& Id() const { return id; }
    friend bool IsSameKey(const Coin& a, const Coin& b) { return a.id == b.id; }
};

TEST(JsonHelpers, ArraysAreWrappedAndAmountsGoByTextId) {
    EXPECT_EQ(JsonUtilityArrays::ToJson(*JsonUtilityArrays::FromJson(R"({"Items": [1, 2]})")), R"({"Items":[1,2]})");

    Coin gold{"gold"};
    Coin tin{"tin"};
    const Engine::OrderedMap<int, Coin*> registry{{GenericUtils::GenerateHashId("gold"), &gold}};
    const GameDataIntDictJsonConverter converter(registry);
    // The registry lacks "lead", so that amount is dropped. The 2 of tin already in the map stays
    // and keeps its place before gold. Tin is not registered either, but writing needs only the
    // item's own id.
    const auto amounts = converter.ReadJson(*Json::Parse(R"({"lead": 9, "gold": 5})"), {{&tin, 2}});
    EXPECT_EQ(converter.WriteJson(amounts).Dump(), R"({"tin":2,"gold":5})");
}

TEST(JobHandleCompleter, JobsEndWithTheirFrame) {
    std::string events;
    const Engine::ListenerId completed = JobHandleCompleter::OnCompletedEvent.Add([&events] { events += "done "; });
    // A deferred task runs only when somebody waits for it, so "job" in the log proves that the
    // completer waited. The event follows the job and is raised in the second frame too, although
    // no job is left.
    JobHandleCompleter::Singleton().AddJobHandle(std::async(std::launch::deferred, [&events] { events += "job "; }));
    Testing::StepFrames(2);
    EXPECT_EQ(events, "job done done ");
    // The listener refers to a local string and the event outlives this test, so it has to be
    // removed here.
    JobHandleCompleter::OnCompletedEvent.Remove(completed);
}

TEST(SceneUtils, InactiveChildrenAreReachedOnlyWhenAsked) {
    struct Mark : Engine::Component {};
    Node& root = Node::Create("Root");
    Node& hidden = Node::Create("Hidden", &root);
    Node& marked = Node::Create("Marked", &root);
    hidden.SetActive(false);
    for (Node* node : {&hidden, &marked, &Node::Create("Inner", &marked)}) {
        node->AddComponent<Mark>();
    }

    GenericUtils::SetLayerRecursively(&root, 9, Engine::Inactive::Skip);
    EXPECT_EQ(std::pair(hidden.Layer(), marked.Layer()), std::pair(0, 9));
    // Marked and its child Inner both carry the component, so the removal has to cope with a node
    // whose parent goes as well. The children are checked without a frame step, so they must be
    // detached at once.
    GenericUtils::RemoveObjectsByComponentInChildren<Mark>(root, Engine::Inactive::Skip);
    EXPECT_EQ(root.Children(), std::vector{&hidden});
}

} // namespace
} // namespace Fenwyr
