#include "engine/base/objects/fields.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace Fenwyr::Engine {
namespace {

struct Gauge {
    int level = 0;
    void Raise() { ++level; }
};

// Names made while describing, e.g. one per slot, die with the describing call; the list must keep its own copy.
void DescribeSlots(Fields& fields, int (&slots)[3], Gauge& gauge) {
    for (int index = 0; index < 3; ++index) {
        fields.Add(fmt::format("slot{}LongEnoughToLeaveTheSmallBuffer", index), slots[index]);
    }
    std::string action = "raise";
    action += "Gauge";
    fields.Action(action, &gauge, &Gauge::Raise);
    action.assign(action.size(), '#');
}

TEST(Fields, NamesMadeAtRunTimeOutliveTheirText) {
    int slots[3] = {1, 2, 3};
    Gauge gauge;
    Fields fields(Fields::Wanted::FieldsAndActions);
    fields.Add("literal", gauge.level);
    DescribeSlots(fields, slots, gauge);
    // Fill the heap with other text where the made names lived.
    std::vector<std::string> noise(64, std::string(48, '#'));

    Fields moved = std::move(fields);
    ASSERT_EQ(moved.All().size(), 4U);
    EXPECT_EQ(moved.All()[0].name, "literal");
    EXPECT_EQ(moved.All()[2].name, "slot1LongEnoughToLeaveTheSmallBuffer");
    const Field* last = moved.Find("slot2LongEnoughToLeaveTheSmallBuffer");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last->As<int>(), 3);
    const NamedAction* raise = moved.FindAction("raiseGauge");
    ASSERT_NE(raise, nullptr);
    EXPECT_TRUE(raise->call({}));
    EXPECT_EQ(gauge.level, 1);

    moved.Clear();
    EXPECT_TRUE(moved.All().empty());
    EXPECT_EQ(moved.FindAction("raiseGauge"), nullptr);
}

} // namespace
} // namespace Fenwyr::Engine
