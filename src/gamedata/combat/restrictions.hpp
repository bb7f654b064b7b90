#pragma once

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// What a character may not do while it attacks, reloads, charges or uses a skill.
struct MovementRestriction {
    bool jumpRestricted = false;
    bool dashRestricted = false;
    bool turnRestricted = false;

    static const MovementRestriction None;

    bool operator==(const MovementRestriction&) const = default;
    void Describe(Engine::Fields& fields);
};

/// The movement states in which an action cannot be started.
struct ActionRestriction {
    bool restrictedWhileAirborne = false;
    bool restrictedWhileCrouching = false;
    bool restrictedWhileCrouchMoving = false;
    bool restrictedWhileCrawling = false;
    bool restrictedWhileCrawlMoving = false;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
