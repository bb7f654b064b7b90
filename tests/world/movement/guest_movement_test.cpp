#include "models/playable/playable_character_model.hpp"
#include "world/movement/movement_stage.hpp"
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

#include <limits>

namespace Fenwyr {
namespace {

using namespace Testing;
using enum MovementState;

/// A reliable message that a lossy line loses twice comes more than two seconds late, so the checks wait this long.
constexpr float kPatience = 8.0f;
constexpr float kLook = 0.1f;
/// What the owner of an authoritative server's entity may keep apart from it, since it snaps only from this far.
constexpr float kSnapThreshold = 5.0f;

/// Looks every tenth of a second until the condition has held for the seconds given.
void WaitUntilItHolds(const std::function<bool()>& condition, float seconds) {
    float held = 0.0f;
    for (float waited = 0.0f; held < seconds; waited += kLook) {
        if (waited > kPatience + seconds) {
            throw std::runtime_error(fmt::format("What the test waited for did not last {} s", seconds));
        }
        PassTime(kLook);
        held = condition() ? held + kLook : 0.0f;
    }
}

/// A guest's character with each kind of movement, on each kind of server and line.
class GuestMover : public testing::TestWithParam<std::tuple<std::string, MovementSecure, ServerKind, Line>> {
protected:
    /// Both come there, and neither is pulled away again.
    void ExpectBothSeeItAt(const Vector3& place, float tolerance, std::optional<float> serverTolerance = {}) {
        const auto bothSeeIt = [&] {
            return IsNear(_visit.PositionAtGuest(), place, tolerance) &&
                   IsNear(_visit.Guest().Position(), place, serverTolerance.value_or(tolerance));
        };
        EXPECT_NO_THROW(WaitUntilItHolds(bothSeeIt, 1.0f));
        EXPECT_TRUE(IsNear(_visit.PositionAtGuest(), place, tolerance));
        EXPECT_TRUE(IsNear(_visit.Guest().Position(), place, serverTolerance.value_or(tolerance)));
    }

    /// Waits until neither the owner nor the server moves it any more, and gives where the owner has it.
    Vector3 WhereItComesToRest() {
        Vector3 atGuest = _visit.PositionAtGuest();
        Vector3 atServer = _visit.Guest().Position();
        const auto isStill = [&] {
            const bool wasStill =
                IsNear(_visit.PositionAtGuest(), atGuest, 0.01f) && IsNear(_visit.Guest().Position(), atServer, 0.01f);
            atGuest = _visit.PositionAtGuest();
            atServer = _visit.Guest().Position();
            return wasStill;
        };
        EXPECT_NO_THROW(WaitUntilItHolds(isStill, 1.0f));
        return atGuest;
    }

    bool IsAuthoritativeOverALossyLine() const {
        return std::get<1>(GetParam()) == MovementSecure::ServerAuthoritative && std::get<3>(GetParam()) == Line::Lossy;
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
    // Steps are sent unreliably, and an authoritative server stops at the last that reached it.
    ExpectBothSeeItAt(_visit.PositionAtGuest(), 0.5f,
                      IsAuthoritativeOverALossyLine() ? std::optional(kSnapThreshold) : std::nullopt);

    // Nearer than a snap, so that an owner who walks on while the click is held up is not pulled back.
    _visit.peer.Do([] { Me().PointClickMovement(OnGround(10, 4)); });
    ExpectBothSeeItAt(OnGround(10, 4), 0.25f);

    _visit.peer.Do([] {
        Me().PointClickMovement(OnGround(10, 30));
        PassTime(1.0f);
        Me().StopMove();
    });
    if (IsAuthoritativeOverALossyLine()) {
        // A stop that is lost twice lets the server walk on for seconds. Its owner keeps its own place unless they are
        // a snap apart, but the server must not reach the destination that was given up.
        const Vector3 stop = WhereItComesToRest();
        EXPECT_LT(Math::Distance(_visit.Guest().Position(), stop), kSnapThreshold);
        EXPECT_GT(Math::Distance(_visit.Guest().Position(), OnGround(10, 30)), 1.0f);
    } else {
        // The server stops where it is, which is ahead by what the owner lost in speeding up.
        ExpectBothSeeItAt(_visit.PositionAtGuest(), isSlowOffTheMark ? 2.0f : 0.25f);
    }

    _visit.Guest().Teleport(OnGround(-5, 12), Math::kIdentity, false);
    ExpectBothSeeItAt(OnGround(-5, 12), 0.15f);

    _visit.peer.Do([] {
        Me().SetLookRotation(Math::LookRotation(Math::kRight));
        PassTime(0.5f);
        Press(Math::kZero, IsDash, kFrameSeconds);
        Release(2.0f);
    });
    // The server's list of forces replaces the owner's, so a line that holds it up cuts the dash short, or starts it
    // again late.
    const Vector3 dashed = WhereItComesToRest();
    const bool isClean = std::get<3>(GetParam()) == Line::Clean;
    EXPECT_GT(dashed.x, isClean ? 3.0f : -4.9f);
    EXPECT_TRUE(IsNear(_visit.Guest().Position(), dashed, IsAuthoritativeOverALossyLine() ? kSnapThreshold : 1.0f));
}

/// A guest on a character controller.
class GuestController : public testing::TestWithParam<std::tuple<MovementSecure, ServerKind>> {
protected:
    /// The server teleports the guest, and waits for the guest to hear of it.
    void TeleportTo(const Vector3& place) {
        _visit.Guest().Teleport(place, Math::kIdentity, false);
        WaitUntil([&] { return IsNear(_visit.PositionAtGuest(), place, 0.1f); }, kPatience);
        PassTime(0.5f);
    }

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
    const auto isSeenToJump = [&] {
        _visit.peer.Do([] {
            Press(Math::kZero, IsJump, kFrameSeconds);
            Release();
        });
        for (float waited = 0.0f; waited < 1.5f; waited += kLook) {
            PassTime(kLook);
            if (guest.Position().y > 1.5f) {
                return true;
            }
        }
        return false;
    };
    // Over this line all the reports of a jump may come after it in one frame, which shows the server only the landing.
    bool isSeen = false;
    for (int jump = 0; jump < 4 && !isSeen; ++jump) {
        isSeen = isSeenToJump();
    }
    ASSERT_TRUE(isSeen);
    PassTime(1.5f);
    _visit.peer.Do([] { Me().SetExtraMovementState(ExtraMovementState::IsCrouching); });
    WaitUntil([&] { return guest.GetExtraMovementState() == ExtraMovementState::IsCrouching; }, kPatience);

    TeleportTo({-20, 0, 0});
    // The server may hear of a stroke seconds late, or only with its end in the same frame, and then not swim at all.
    // Short strokes keep the guest below the surface while it waits.
    const auto strokeUntil = [&](MovementState key, const std::function<bool()>& isThere) {
        WaitUntil(
            [&] {
                _visit.peer.Do(
                    [](const std::string& keyText) {
                        Press(Math::kZero, static_cast<MovementState>(std::stoi(keyText)), 0.1f);
                        Release(0.3f);
                    },
                    std::to_string(static_cast<int>(key)));
                return isThere();
            },
            kPatience);
        float height = guest.Position().y;
        WaitUntilItHolds(
            [&] { return std::abs(guest.Position().y - std::exchange(height, guest.Position().y)) < 0.01f; }, 1.0f);
    };
    // An authoritative server that hears that a key is up only late swims on to the surface, where nothing tells
    // whether it has heard; it then sinks and tries again.
    bool staysBelowTheSurface = false;
    for (int attempt = 0; attempt < 3 && !staysBelowTheSurface; ++attempt) {
        if (attempt > 0) {
            strokeUntil(Down, [&] { return guest.Position().y < 0.2f; });
        }
        strokeUntil(Up, [&] { return guest.Position().y > 0.3f; });
        staysBelowTheSurface = guest.Position().y < 2.7f;
    }
    EXPECT_TRUE(HasFlag(guest.GetMovementState(), IsUnderWater));
    EXPECT_TRUE(staysBelowTheSurface) << "it hears that the key is up";

    TeleportTo(kBeforeLadder);
    // Over this line the request to get on, or its confirmation, may come seconds late.
    WaitUntil(
        [&] {
            _visit.peer.Do([] { Press(Math::kBack, Forward, 0.1f); });
            return HasFlag(guest.GetMovementState(), IsClimbing);
        },
        kPatience);
    const Vector3 top = SceneNode("Ladder").FindChild("TopExit")->Position();
    WaitUntil(
        [&] {
            _visit.peer.Do([] { Press(Math::kZero, Up, 0.1f); });
            return IsNear(_visit.PositionAtGuest(), top, 0.2f) && IsNear(guest.Position(), top, 0.2f);
        },
        kPatience);
    _visit.peer.Do([] { Release(1.0f); });
    EXPECT_TRUE(IsNear(_visit.PositionAtGuest(), top, 0.2f));
    EXPECT_TRUE(IsNear(guest.Position(), top, 0.2f));
}

TEST_P(GuestController, HeedsNoMessageFromALadderThatItHasLeft) {
    BaseGameEntity& guest = _visit.Guest();
    const Vector3 start = guest.Position();
    // Far ahead of the guest's own messages, which the server then takes for old ones.
    std::int64_t time = guest.Manager()->ServerTimestamp() + 10'000;
    const auto tell = [&](MovementState state) {
        const MovementSnapshot move{state, {}, start + 3.0f * Math::kRight};
        ByteWriter writer;
        if (std::get<0>(GetParam()) == MovementSecure::NotSecure) {
            move.Write(writer, Dimension());
        } else {
            using enum EntityMovementInputState;
            MovementInputMessage{IsKeyMovement | PositionChanged, move}.Write(writer, Dimension());
        }
        ByteReader reader(writer.Data());
        guest.ReadClientStateAtServer(time += 100, reader);
        PassTime(1.0f);
        return Math::Distance(guest.Position(), start);
    };
    // Sent on the ladder before the guest heard that the server had let it get off, it would put it back there.
    EXPECT_LT(tell(IsClimbing | Up), 0.05f);
    EXPECT_NEAR(tell(Forward | IsGrounded), 3.0f, 0.1f);
}

TEST(AuthoritativeServer, JumpsAndDashesForItsGuestOnlyFromTheGround) {
    Visit visit("controller", MovementSecure::ServerAuthoritative, ServerKind::Dedicated, Line::Clean);
    BaseGameEntity& guest = visit.Guest();
    const Vector3 start = guest.Position();
    std::int64_t time = guest.Manager()->ServerTimestamp() + 10'000;
    const auto ask = [&](MovementState events) {
        ByteWriter writer;
        MovementInputMessage{EntityMovementInputState::Other, {.movementState = events}}.Write(writer, Dimension());
        ByteReader reader(writer.Data());
        guest.ReadClientStateAtServer(time += 100, reader);
    };
    ask(IsJump);
    float highest = start.y;
    for (int frame = 0; frame < 90; ++frame) {
        // While it is in the air.
        if (frame % 10 == 5 && frame < 60) {
            ask(IsJump | IsDash);
        }
        StepFrames(1);
        highest = std::max(highest, guest.Position().y);
    }
    EXPECT_GT(highest, start.y + 1.5f);
    EXPECT_LT(highest, start.y + 2.5f) << "one jump, however often it is asked for in the air";
    EXPECT_LT(Math::Distance(Math::XZ(guest.Position()), Math::XZ(start)), 0.1f);
}

/// Each kind of movement, with a guest who decides its own position.
class WithAGuest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Movement, WithAGuest, testing::ValuesIn(kMovers), [](const auto& info) { return info.param; });

TEST_P(WithAGuest, TheHostIsSeenToWalkAndSnapsFromAfar) {
    Visit visit(GetParam(), MovementSecure::NotSecure, ServerKind::Host, Line::Lossy);
    const auto seenAt = [&] { return visit.HostPositionAtGuest(); };
    Me().PointClickMovement(OnGround(10, 8));
    // Over this line the guest may see the first steps seconds late, and then follows as far behind.
    WaitUntil([&] { return visit.peer.Holds([] { return HasFlag(OtherPlayer().GetMovementState(), Forward); }); },
              kPatience);
    WaitUntil([&] { return IsNear(seenAt(), Me().Position(), 0.1f); }, kPatience);

    Me().GetNode().SetPosition(OnGround(10, 12));
    PassTime(0.5f);
    EXPECT_GT(Math::Distance(seenAt(), Me().Position()), 1.0f);
    Me().GetNode().SetPosition(OnGround(10, 20));
    // Walking covers a few centimetres a frame.
    Vector3 seen = seenAt();
    WaitUntil(
        [&] {
            const Vector3 before = std::exchange(seen, seenAt());
            return Math::Distance(before, seen) > kSnapThreshold;
        },
        kPatience);
    EXPECT_TRUE(IsNear(seen, Me().Position(), 0.1f));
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

/// An attack whose animation a designer has marked as carrying the character, like a lunge.
TEST(ActionAnimation, ThatMovesTheCharacterLetsAServerTakeAnOwnersPosition) {
    Visit visit("controller", MovementSecure::NotSecure, ServerKind::Dedicated, Line::Clean);
    BasePlayerCharacterEntity& guest = visit.Guest();
    auto& model = dynamic_cast<Playables::PlayableCharacterModel&>(*guest.CharacterModel());
    for (const bool skips : {false, true}) {
        model.defaultAnimations.Edit().rightHandAttackAnimations->at(0).state.skipMovementValidation = skips;
        visit.peer.Do([] {
            bool isLeftHand = false;
            EXPECT_TRUE(Me().Attack(isLeftHand));
        });
        WaitUntil([&] { return guest.IsAttacking(); });
        visit.peer.Do([] { Me().GetNode().SetPosition(OnGround(8, 0)); });
        PassTime(0.5f);
        EXPECT_EQ(visit.PositionAtGuest().x > 7.5f, skips) << "the animation may have carried it that far";
        WaitUntil([&] { return !guest.IsAttacking(); });
    }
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
