#include "world/movement/movement_stage.hpp"
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

#include <limits>

namespace Fenwyr {
namespace {

using namespace Testing;
using enum MovementState;

/// A guest's character with each kind of movement, on each kind of server and line.
class GuestMover : public testing::TestWithParam<std::tuple<std::string, MovementSecure, ServerKind, Line>> {
protected:
    void ExpectBothSeeItAt(const Vector3& place, float tolerance) {
        PassTime(1.5f);
        EXPECT_TRUE(IsNear(_visit.PositionAtGuest(), place, tolerance));
        EXPECT_TRUE(IsNear(_visit.Guest().Position(), place, tolerance));
    }

    Visit _visit{std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()), std::get<3>(GetParam())};
};

std::string NameOfVisit(const testing::TestParamInfo<GuestMover::ParamType>& info) {
    const auto& [mover, security, server, line] = info.param;
    return fmt::format("{}_{}_{}_{}", mover, Engine::EnumName(security), Engine::EnumName(server),
                       Engine::EnumName(line));
}

INSTANTIATE_TEST_SUITE_P(Movement, GuestMover,
                         testing::Combine(testing::ValuesIn(kMovers),
                                          testing::Values(MovementSecure::NotSecure,
                                                          MovementSecure::ServerAuthoritative),
                                          testing::Values(ServerKind::Host, ServerKind::Dedicated),
                                          testing::Values(Line::Clean, Line::Lossy)),
                         NameOfVisit);

TEST_P(GuestMover, IsWhereTheServerSeesItAndNeverPulledBack) {
    _visit.peer.Do([] {
        Press(Math::kRight, Forward, 2.0f);
        Release();
    });
    // An owner that waits for the server speeds up over two round trips.
    const bool isSlowOffTheMark = std::get<1>(GetParam()) == MovementSecure::ServerAuthoritative;
    EXPECT_NEAR(_visit.PositionAtGuest().x, 2 * kRunSpeed, isSlowOffTheMark ? 2.5f : 0.15f);
    ExpectBothSeeItAt(_visit.PositionAtGuest(), 0.5f);

    _visit.peer.Do([] { Me().PointClickMovement(OnGround(10, 6)); });
    PassTime(1.0f);
    ExpectBothSeeItAt(OnGround(10, 6), 0.25f);

    _visit.peer.Do([] {
        Me().PointClickMovement(OnGround(10, 30));
        PassTime(1.0f);
        Me().StopMove();
    });
    // The server stops where it is, which is ahead by what the owner lost in speeding up.
    ExpectBothSeeItAt(_visit.PositionAtGuest(), isSlowOffTheMark ? 2.0f : 0.25f);

    _visit.Guest().Teleport(OnGround(-5, 12), Math::kIdentity, false);
    ExpectBothSeeItAt(OnGround(-5, 12), 0.15f);

    _visit.peer.Do([] {
        Me().SetLookRotation(Math::LookRotation(Math::kRight));
        PassTime(0.5f);
        Press(Math::kZero, IsDash, kFrameSeconds);
        Release(2.0f);
    });
    // The server's list of forces replaces the owner's, so a line that holds it up cuts the dash short.
    const bool isClean = std::get<3>(GetParam()) == Line::Clean;
    EXPECT_GT(_visit.PositionAtGuest().x, isClean ? 3.0f : -4.9f);
    ExpectBothSeeItAt(_visit.PositionAtGuest(), isSlowOffTheMark && !isClean ? 5.0f : 1.0f);
}

/// A guest on a character controller.
class GuestController : public testing::TestWithParam<std::tuple<MovementSecure, ServerKind>> {
protected:
    Visit _visit{"controller", std::get<0>(GetParam()), std::get<1>(GetParam()), Line::Lossy};
};

INSTANTIATE_TEST_SUITE_P(Movement, GuestController,
                         testing::Combine(testing::Values(MovementSecure::NotSecure,
                                                          MovementSecure::ServerAuthoritative),
                                          testing::Values(ServerKind::Host, ServerKind::Dedicated)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", Engine::EnumName(std::get<0>(info.param)),
                                                Engine::EnumName(std::get<1>(info.param)));
                         });

TEST_P(GuestController, IsSeenToJumpCrouchSwimAndClimb) {
    BaseGameEntity& guest = _visit.Guest();
    _visit.peer.Do([] {
        Press(Math::kZero, IsJump, kFrameSeconds);
        Release();
    });
    WaitUntil([&] { return guest.Position().y > 1.5f; });
    PassTime(1.5f);
    _visit.peer.Do([] { Me().SetExtraMovementState(ExtraMovementState::IsCrouching); });
    // Over this line one lost input and its resend take more than a second.
    WaitUntil([&] { return guest.GetExtraMovementState() == ExtraMovementState::IsCrouching; }, 3.0f);

    guest.Teleport({-20, 0, 0}, Math::kIdentity, false);
    PassTime(1.5f);
    _visit.peer.Do([] {
        Press(Math::kZero, Up, 0.6f);
        Release(1.5f);
    });
    EXPECT_TRUE(HasFlag(guest.GetMovementState(), IsUnderWater));
    EXPECT_GT(guest.Position().y, 0.3f);
    EXPECT_LT(guest.Position().y, 2.7f) << "it hears that the key is up, and stays below the surface";

    guest.Teleport(kBeforeLadder, Math::kIdentity, false);
    PassTime(1.5f);
    _visit.peer.Do([] { Press(Math::kBack, Forward, 2.0f); });
    EXPECT_TRUE(HasFlag(guest.GetMovementState(), IsClimbing));
    _visit.peer.Do([] {
        Press(Math::kZero, Up, 2.5f);
        Release(1.0f);
    });
    const Vector3 top = SceneNode("Ladder").FindChild("TopExit")->Position();
    EXPECT_TRUE(IsNear(_visit.PositionAtGuest(), top, 0.2f));
    EXPECT_TRUE(IsNear(guest.Position(), top, 0.2f));
}

/// Each kind of movement, with a guest who decides its own position.
class WithAGuest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Movement, WithAGuest, testing::ValuesIn(kMovers), [](const auto& info) { return info.param; });

TEST_P(WithAGuest, TheHostIsSeenToWalkAndSnapsFromAfar) {
    Visit visit(GetParam(), MovementSecure::NotSecure, ServerKind::Host, Line::Lossy);
    const auto seenAt = [&] { return visit.HostPositionAtGuest(); };
    Me().PointClickMovement(OnGround(10, 8));
    PassTime(1.0f);
    EXPECT_TRUE(visit.peer.Holds([] { return HasFlag(OtherPlayer().GetMovementState(), Forward); }));
    PassTime(3.0f);
    EXPECT_TRUE(IsNear(seenAt(), Me().Position(), 0.1f));

    Me().GetNode().SetPosition(OnGround(10, 12));
    PassTime(0.5f);
    EXPECT_GT(Math::Distance(seenAt(), Me().Position()), 1.0f);
    Me().GetNode().SetPosition(OnGround(10, 20));
    PassTime(0.5f);
    EXPECT_TRUE(IsNear(seenAt(), Me().Position(), 0.1f));
}

TEST_P(WithAGuest, AServerPullsBackWhoeverMovesTooFast) {
    Visit visit(GetParam(), MovementSecure::NotSecure, ServerKind::Dedicated, Line::Clean);
    visit.peer.Do([] { Me().GetNode().SetPosition(OnGround(8, 0)); });
    PassTime(0.5f);
    EXPECT_LT(visit.PositionAtGuest().x, 1.0f);
    EXPECT_TRUE(IsNear(visit.Guest().Position(), visit.PositionAtGuest(), 0.05f));
}

using Mover = BuiltInEntityMovementFunctions3D;

/// Each setting that lets the animation move a character.
class RootMotion : public testing::TestWithParam<std::pair<std::string, bool Mover::*>> {};

INSTANTIATE_TEST_SUITE_P(Movement, RootMotion,
                         testing::Values(std::pair("always", &Mover::alwaysUseRootMotion),
                                         std::pair("movement", &Mover::useRootMotionForMovement),
                                         std::pair("air", &Mover::useRootMotionForAirMovement),
                                         std::pair("jump", &Mover::useRootMotionForJump),
                                         std::pair("fall", &Mover::useRootMotionForFall),
                                         std::pair("water", &Mover::useRootMotionUnderWater),
                                         std::pair("climbing", &Mover::useRootMotionClimbing)),
                         [](const auto& info) { return info.param.first; });

TEST_P(RootMotion, LetsAServerTakeAnOwnersPosition) {
    Visit visit("controller", MovementSecure::NotSecure, ServerKind::Dedicated, Line::Clean);
    visit.Guest().FindComponent<Mover>()->*GetParam().second = true;
    visit.peer.Do([] { Me().GetNode().SetPosition(OnGround(8, 0)); });
    PassTime(0.5f);
    EXPECT_GT(visit.PositionAtGuest().x, 7.5f) << "the animation may have carried it that far";
}

TEST_P(WithAGuest, AServerJudgesEachReportByItsTime) {
    Visit visit(GetParam(), MovementSecure::NotSecure, ServerKind::Dedicated, Line::Clean);
    BaseGameEntity& guest = visit.Guest();
    // Timed so that the round trip and the seconds since the last report add up to the given seconds.
    std::int64_t time = guest.Manager()->ServerTimestamp() + 1000;
    const auto report = [&](std::int64_t timestamp, float x, MovementState flags = None) {
        ByteWriter writer;
        MovementSnapshot{Forward | IsGrounded | flags, {}, OnGround(x, 0)}.Write(writer, Dimension());
        ByteReader reader(writer.Data());
        guest.ReadClientStateAtServer(timestamp, reader);
        return guest.Position().x;
    };
    const auto inOneSecond = [&] { return time += 1000 - guest.Player()->Rtt(); };

    EXPECT_NEAR(report(time, 0), 0, 1e-3f);
    EXPECT_NEAR(report(inOneSecond(), 3), 3, 1e-3f);
    EXPECT_NEAR(report(inOneSecond(), 9.9f), 9.9f, 1e-3f) << "the slack of the last report counts";
    EXPECT_NEAR(report(inOneSecond(), 13.5f), 13.5f, 1e-3f) << "refused for the debt, but granted what fits";
    EXPECT_NEAR(report(inOneSecond(), 14), 13.5f, 1e-3f) << "ignored until the teleport is confirmed";
    time -= 1000 - guest.Player()->Rtt();
    EXPECT_NEAR(report(inOneSecond(), 30, IsTeleport), 18.5f, 1e-2f) << "a confirmation is checked too";
    for (const std::int64_t untimely : {time - 1, time + 2'000'001, std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_NEAR(report(untimely, 19, IsTeleport), 18.5f, 1e-2f);
    }
}

} // namespace
} // namespace Fenwyr
