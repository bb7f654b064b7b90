/*
 * Exercises events whose listeners, owners or the event itself change or vanish around a raise,
 * and the Follower that moves listeners from one object to the next. Counter adds up what it
 * hears, so its total shows which listeners ran and how often. The last test covers the enum
 * macro, whose one list supplies both names and values.
 */
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/objects/follower.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

struct Counter : Object {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
};

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    ListenerId third{};
    const ListenerId first = event.Add([&] {
        calls += "a";
        event.Remove(third);
        event.Add([&] { calls += "n"; });
    });
    event.Add([&] { calls += "b"; });
    third = event.Add([&] { calls += "c"; });

    // The first listener removes the third before its turn, so "c" is missing, and the one it adds
    // waits for the next raise.
    event.Raise();
    EXPECT_EQ(calls, "ab");
    event.Remove(first);
    event.Raise();
    EXPECT_EQ(calls, "abbn");
}

TEST(Event, MethodsAreKnownByOwnerAndEndWithIt) {
    Event<int> event;
    Counter kept;
    auto gone = std::make_unique<Counter>();
    event.Add(gone.get(), &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Tick);
    gone.reset();

    // Adding the same method of the same owner twice counts once, so the total is 10 from Add plus
    // 1 from Tick, which ignores the argument. The destroyed owner is passed over.
    event.Raise(10);
    EXPECT_EQ(kept.total, 11);
    event.Remove(&kept, &Counter::Add);
    // A second removal finds nothing and does no harm; the next raise reaches Tick alone, and 11
    // becomes 12.
    event.Remove(&kept, &Counter::Add);
    event.Raise(10);
    EXPECT_EQ(kept.total, 12);
    event.RemoveAll(&kept);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, SurvivesReentryThrowingAndItsOwnDestruction) {
    const Testing::ExpectedErrors errors("boom");
    auto event = std::make_unique<Event<int&>>();
    event->Add([&](int& depth) {
        if (++depth < 3) {
            event->Raise(depth);
        } else {
            // Three raises are still running when the event is destroyed. Each must still reach
            // the second listener, which makes three later calls, and the exception from the
            // innermost one is logged once rather than passed to the caller.
            event.reset();
            throw std::runtime_error("boom");
        }
    });
    int laterCalls = 0;
    event->Add([&] { ++laterCalls; });

    int depth = 0;
    event->Raise(depth);
    EXPECT_EQ(laterCalls, 3);
    EXPECT_EQ(errors.Messages().size(), 1U);
}

struct Speaker : Object {
    Event<int> said;
    Event<> left;
};

TEST(Follower, TakesItsListenersOffTheObjectThatItFollowed) {
    Counter counter;
    Speaker first;
    auto second = std::make_unique<Speaker>();
    Follower<Speaker> follower;
    follower.Follow(&first);
    follower.Listen(&Speaker::said, &counter, &Counter::Add);
    // A function that picks the event serves as well as a member pointer.
    follower.Listen([](Speaker& speaker) -> Event<>& { return speaker.left; }, &counter, [&] { counter.total += 100; });
    first.said.Raise(1);
    first.left.Raise();
    EXPECT_EQ(counter.total, 101);

    // Following another leaves the first alone, even with a listener of the same method.
    EXPECT_EQ(follower.Follow(second.get()), second.get());
    follower.Listen(&Speaker::said, &counter, &Counter::Add);
    first.said.Raise(1);
    first.left.Raise();
    second->said.Raise(10);
    EXPECT_EQ(counter.total, 111);
    EXPECT_FALSE(first.said.HasListeners());
    EXPECT_FALSE(first.left.HasListeners());

    // A destroyed object is followed no more, and stopping then touches nothing.
    second.reset();
    EXPECT_EQ(follower.Followed(), nullptr);
    follower.Stop();
    // With nothing followed, Listen adds no listener anywhere.
    follower.Listen(&Speaker::said, &counter, &Counter::Add);
    EXPECT_FALSE(first.said.HasListeners());
}

// Next continues from Both, 1 | 2 = 3, and so is 4. Odd is the smallest value yet stays last,
// since EnumValues keeps the order of the list.
FENWYR_FLAGS(Sides, std::int16_t, None, Left = 1 << 0, Right = 0x2, Both = Left | Right, Next, Odd = -7, );

TEST(Enum, NamesAndValuesComeFromOneList) {
    EXPECT_EQ(EnumValues<Sides>(),
              (std::vector{Sides::None, Sides::Left, Sides::Right, Sides::Both, Sides::Next, Sides::Odd}));
    EXPECT_EQ(EnumName(Sides::Left | Sides::Right), "Both");
    EXPECT_EQ(EnumName(static_cast<Sides>(99)), "");
    EXPECT_EQ(ParseEnum<Sides>("Odd"), Sides::Odd);
    EXPECT_EQ(ParseEnum<Sides>("odd"), std::nullopt);
}

} // namespace
} // namespace Fenwyr::Engine
