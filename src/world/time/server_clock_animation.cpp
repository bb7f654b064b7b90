/*
 * Compares where the animator's current state is in its loop with where the server's clock says it
 * should be, and jumps there when the two are too far apart. Since the target depends only on the
 * clock and the clip's length, peers agree without exchanging messages.
 */
#include "world/time/server_clock_animation.hpp"

#include "engine/animation/animator.hpp"
#include "gamedata/game_access.hpp"

#include <cmath>

namespace Fenwyr {

void ServerClockAnimation::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("animator", animator);
    fields.Add("tolerance", tolerance);
}

void ServerClockAnimation::Update() {
    if (!animator) {
        animator = GetNode().FindComponent<Engine::Animator>();
    }
    const std::optional<std::int64_t> now = GameAccess::ServerTimestamp();
    // The clock reads 0 until this peer has entered the game.
    if (!animator || !now || *now <= 0) {
        return;
    }
    const Engine::AnimatorStateInfo state = animator->CurrentState(0);
    // A length of 0 would make the divisions below meaningless.
    if (state.nameHash == 0 || state.length <= 0.0f) {
        return;
    }
    const double length = state.length;
    // At 125000 ms, a loop of 10 seconds is 5 seconds in, so 0.5. The remainder is taken in
    // double, as a float would lose the milliseconds of a large timestamp.
    const double wanted = std::fmod(static_cast<double>(*now) / 1000.0, length) / length;
    // Normalized time also counts finished loops: 3.25 is a quarter into the fourth.
    const double shown = state.normalizedTime - std::floor(state.normalizedTime);
    const double gap = std::abs(wanted - shown);
    // The loop is a circle, so the shorter way round counts: 0.98 against 0.02 is 0.04 apart, not
    // 0.96, which is 0.4 seconds of a 10-second loop.
    if (std::min(gap, 1.0 - gap) * length > tolerance) {
        animator->Play(state.nameHash, 0, static_cast<float>(wanted));
    }
}

} // namespace Fenwyr
