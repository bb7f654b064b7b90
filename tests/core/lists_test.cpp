/*
 * Checks that a list reports its changes to listeners, that lists and engine values survive a trip
 * through save entries, and that layers and scenes accept only certain values. The list cases are
 * a table: each row starts from a fresh list, makes its change and compares both the items and the
 * reports. The save tests write entries, look at their names and count, and read them back with
 * the matching function.
 */
#include "core/engine_values.hpp"
#include "core/notifiable_list.hpp"
#include "core/save_entries.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Fenwyr {
namespace {

using Action = NotifiableListAction;
using Report = std::pair<Action, int>;

// One row of the table: the change is run on a list holding before, which must then hold after and
// have sent exactly these reports, in this order. Empty reports mean that listeners were not
// called.
struct Change {
    const char* what;
    std::vector<int> before;
    std::function<void(NotifiableList<int>&)> change;
    std::vector<int> after;
    std::vector<Report> reports;
};

TEST(NotifiableList, EachChangeIsReportedAfterItWithItsIndex) {
    // A removal reports the index the item had before it left. Index 0 is RemoveFirst even when it
    // is also the last item. Clear has no index and sends -1, setting an equal value still
    // reports, and Dirty passes its index on unchecked. A call that throws changes nothing and
    // reports nothing.
    const Change changes[] = {
        {"add to empty", {}, [](auto& list) { list.Add(7); }, {7}, {{Action::Add, 0}}},
        {"add", {1, 2, 3}, [](auto& list) { list.Add(7); }, {1, 2, 3, 7}, {{Action::Add, 3}}},
        {"clear empty", {}, [](auto& list) { list.Clear(); }, {}, {{Action::Clear, -1}}},
        {"remove only", {1}, [](auto& list) { list.RemoveAt(0); }, {}, {{Action::RemoveFirst, 0}}},
        {"remove last", {1, 2, 3}, [](auto& list) { list.RemoveAt(2); }, {1, 2}, {{Action::RemoveLast, 2}}},
        {"remove middle", {1, 2, 3}, [](auto& list) { list.RemoveAt(1); }, {1, 3}, {{Action::RemoveAt, 1}}},
        {"remove by value", {1, 2}, [](auto& list) { EXPECT_TRUE(list.Remove(2)); }, {1}, {{Action::RemoveLast, 1}}},
        {"remove absent", {1, 2}, [](auto& list) { EXPECT_FALSE(list.Remove(9)); }, {1, 2}, {}},
        {"insert at end", {1, 2}, [](auto& list) { list.Insert(2, 7); }, {1, 2, 7}, {{Action::Insert, 2}}},
        {"set same value", {1, 2}, [](auto& list) { list.Set(1, 2); }, {1, 2}, {{Action::Set, 1}}},
        {"add none", {1}, [](auto& list) { list.AddRange({}); }, {1}, {}},
        {"add two",
         {0, 0, 0, 0, 0},
         [](auto& list) { list.AddRange({8, 9}); },
         {0, 0, 0, 0, 0, 8, 9},
         {{Action::Add, 5}, {Action::Add, 6}}},
        {"dirty beyond the end", {1, 2, 3}, [](auto& list) { list.Dirty(42); }, {1, 2, 3}, {{Action::Dirty, 42}}},
        {"remove out of range", {1}, [](auto& list) { EXPECT_THROW(list.RemoveAt(1), std::out_of_range); }, {1}, {}},
        {"set out of range", {1}, [](auto& list) { EXPECT_THROW(list.Set(-1, 5), std::out_of_range); }, {1}, {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        NotifiableList<int> list(change.before);
        std::vector<Report> reports;
        list.ListChanged.Add([&](Action action, int index) {
            // Limited to rows with one report, where the list seen by the listener must already be
            // the final one. AddRange of two items sends two, and the table makes no claim about
            // what is seen at the first.
            if (change.reports.size() == 1) {
                EXPECT_EQ(list.Items(), change.after) << "a listener sees the list after the change";
            }
            reports.emplace_back(action, index);
        });
        change.change(list);
        EXPECT_EQ(list.Items(), change.after);
        EXPECT_EQ(reports, change.reports);
    }
    // Holds the action to its number, which would shift if an action were inserted before it.
    EXPECT_EQ(static_cast<int>(Action::RemoveLast), 7);
}

TEST(SaveEntries, ListsAreCountedOrElseReadInTheirOlderForm) {
    const auto write = [](int number) {
        Engine::SaveObject element("Number");
        element.Add("value", number);
        return element;
    };
    const auto read = [](const Engine::SaveObject& element) { return element.Get<int>("value"); };

    Engine::SaveObject counted;
    // Eleven items take the index to two digits. With the count in front that makes 12 entries,
    // the last named numbers_[10] without padding, and reading must not put 10 before 2.
    AddListValue(counted, "numbers", std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, write);
    std::vector<std::string> names;
    for (const Engine::SaveEntry& entry : counted.Entries()) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names.size(), 12U);
    EXPECT_EQ(names[0], "numbers_Count");
    EXPECT_EQ(names[11], "numbers_[10]");
    EXPECT_EQ(counted.Get<int>("numbers_Count"), 11);
    EXPECT_EQ(GetListValue(counted, "numbers", read), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    Engine::SaveObject empty;
    AddListValue(empty, "numbers", std::vector<int>{}, write);
    // An empty list still writes its count of 0, which tells it apart from a list that was not
    // saved.
    EXPECT_EQ(empty.Entries().size(), 1U);
    EXPECT_TRUE(GetListValue(empty, "numbers", read).empty());

    // The older form is one entry holding the whole list; a readable count wins over it.
    Engine::SaveObject older;
    older.Add("numbers", Engine::SaveList{write(4), write(5), write(6)});
    EXPECT_EQ(GetListValue(older, "numbers", read), (std::vector<int>{4, 5, 6}));
    // Both forms are now present. The count of 1 is readable, so the one item 9 is returned and
    // the older 4, 5, 6 are ignored.
    older.Add("numbers_Count", 1);
    older.Add("numbers_[0]", write(9));
    EXPECT_EQ(GetListValue(older, "numbers", read), std::vector<int>{9});
    EXPECT_TRUE(GetListValue(Engine::SaveObject(), "numbers", read).empty());

    Engine::SaveObject cut;
    // The count promises two items but only one exists; reading throws and does not return a
    // shortened list.
    cut.Add("numbers_Count", 2);
    cut.Add("numbers_[0]", write(1));
    EXPECT_THROW(GetListValue(cut, "numbers", read), Engine::SaveError);
}

TEST(SaveEntries, EngineValuesKeepOneEntryForEachComponent) {
    const Color color{0.25f, 0.5f, 0.75f, 1.0f};
    const Engine::SaveObject colorEntries = EngineSurrogates::GetObjectData(color);
    // Stops the test here on a wrong count, as the next line indexes into the entries.
    ASSERT_EQ(colorEntries.Entries().size(), 4U);
    EXPECT_EQ(colorEntries.Entries()[0].name, "r");
    EXPECT_EQ(colorEntries.Get<float>("b"), 0.75f);
    EXPECT_EQ(EngineSurrogates::SetObjectData<Color>(colorEntries), color);

    const Vector3Int cell(-1, 0, 7);
    const Engine::SaveObject cellEntries = EngineSurrogates::GetObjectData(cell);
    EXPECT_EQ(cellEntries.Entries()[2].name, "z");
    EXPECT_EQ(cellEntries.Entries()[2].value.As<int>(), 7);
    EXPECT_EQ(EngineSurrogates::SetObjectData<Vector3Int>(cellEntries), cell);
    // The cell's components were saved as whole numbers, and reading them as the floats of a
    // Vector3 is refused, not converted.
    EXPECT_THROW(EngineSurrogates::SetObjectData<Vector3>(cellEntries), Engine::SaveError);
}

TEST(EngineValues, ALayerTakesOnlyTheNumbersOfRealLayers) {
    // The mask is 1 shifted left by the layer's number: 1 << 8 = 256.
    EXPECT_EQ(EngineLayer{8}.Mask(), 256);
    EXPECT_EQ(EngineLayer{0}.Mask(), 1);
    EngineLayer layer{5};
    // Set ignores a refused number without throwing, and the layer keeps its 5. The accepted
    // numbers end at 31, the highest bit of a 32-bit mask.
    for (const int refused : {0, 32, -1}) {
        layer.Set(refused);
        EXPECT_EQ(layer.LayerIndex(), 5);
    }
    layer.Set(31);
    EXPECT_EQ(layer.LayerIndex(), 31);
    EXPECT_FALSE(EngineScene{}.IsSet());
    // Naming the asset alone does not make the scene count as set.
    EXPECT_FALSE(EngineScene{.sceneAsset = "scenes/home"}.IsSet());
}

} // namespace
} // namespace Fenwyr
