#include "engine/physics/simulation/capsule_mover.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Collision {
namespace {

using Math::Dot;

constexpr int kMostSlides = 5;
/// Backing off this far after a contact lets the capsule glide over the seams between pieces.
constexpr float kBackOff = 1e-3f;
/// Motion that leads into a surface by less than this share of its length counts as running along it.
constexpr float kGrazing = 1e-3f;
/// The least share of its pace that a walk keeps going round an upright round body, such as another character.
constexpr float kLeastPaceRound = 0.5f;

/// What is left of a motion that meets a surface, having just slid along `previous` (or zero).
Vector3 Deflect(const Vector3& motion, const Vector3& normal, const Vector3& previous) {
    const Vector3 along = motion - normal * Dot(motion, normal);
    return Dot(along, previous) < 0.0f ? Math::Project(motion, Math::Cross(normal, previous)) : along;
}

/// Whether a piece is round seen from above: a ball or an upright capsule, as every character's body is.
bool IsUprightRound(const Convex& piece) {
    const auto* capsule = std::get_if<Capsule>(&piece);
    constexpr float kLeastUpright = 0.9f;
    return capsule &&
           (capsule->a == capsule->b || std::abs(Math::Normalized(capsule->b - capsule->a).y) >= kLeastUpright);
}

/// A walk that meets a round body nearly head-on would stop dead before it, though a hair to either side it slides
/// round: so it goes round on the side that it leans to (always the same side when it leans to neither), at no less
/// than a share of its pace. Two characters who arrive at one point are parted side by side, and then either walks on
/// past the other with any key.
Vector3 GoRound(const Vector3& motion, const Vector3& wall, const Vector3& deflected) {
    const float least = kLeastPaceRound * Math::Length(motion);
    if (Math::Length(deflected) >= least) {
        return deflected;
    }
    const Vector3 side = Math::Cross(Math::kUp, wall);
    return (Dot(side, motion) < 0.0f ? -side : side) * least;
}

/// Any plane that parts the two will do, and a triangle's own costs far less to find than the best one.
Separation PartingPlane(const Capsule& capsule, const Convex& piece) {
    if (const auto* triangle = std::get_if<Triangle>(&piece)) {
        const Vector3& normal = triangle->normal;
        const float gap =
            std::min(Dot(capsule.a - triangle->a, normal), Dot(capsule.b - triangle->a, normal)) - capsule.radius;
        if (gap >= 0.0f) {
            return {gap, normal, triangle->a};
        }
    }
    return Separate(capsule, piece);
}

} // namespace

Bounds CapsuleMover::Reach(const Capsule& capsule, const Vector3& motion, const Limits& limits) {
    // Sliding turns a motion but never lengthens it, so it stays in the ball that has the motion as its diameter.
    // That holds for the level and the upright part in turn; a slope or a step adds height.
    const float level = Math::Length(Math::Flattened(motion));
    const float sideways = 0.5f * (level + std::abs(motion.y)) + 2.0f * kSkin;
    const float upright = 0.5f * std::abs(motion.y) + level + limits.stepHeight + 2.0f * kSkin;
    const Bounds own = BoundsOf(capsule);
    return {own.center + motion * 0.5f, own.extents + Vector3(sideways, upright, sideways)};
}

CapsuleMover::Progress CapsuleMover::Move(const Capsule& capsule, const Vector3& motion, const Limits& limits,
                                          std::span<const Convex> pieces) {
    _capsule = {capsule.a, capsule.b, capsule.radius + kSkin};
    _limits = limits;
    _pieces = pieces;
    _progress = {};
    _touches.clear();
    _start.clear();
    for (const Convex& piece : pieces) {
        _start.push_back(PartingPlane(_capsule, piece));
    }

    EscapeOverlaps();
    if (motion.y > 0.0f) {
        Slide({0.0f, motion.y, 0.0f});
    }
    WalkOrStep(Math::Flattened(motion));
    if (motion.y < 0.0f) {
        Descend(-motion.y);
    }
    return _progress;
}

std::optional<CapsuleMover::Touch> CapsuleMover::Advance(Vector3& motion) {
    const float length = Math::Length(motion);
    if (length <= Math::kTinyLength) {
        return std::nullopt;
    }
    const Vector3 direction = motion / length;
    const Capsule capsule = _capsule.Moved(_progress.offset);
    float free = length;
    std::optional<Touch> touch;
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        // The plane that parted the two at the start rules most pieces out without another look at them.
        const Separation& start = _start[index];
        const float gapNow = start.gap + Dot(start.normal, _progress.offset);
        const float approach = -Dot(start.normal, direction);
        if (gapNow > 0.0f && gapNow > approach * free) {
            continue;
        }
        const float toPlane = gapNow > 0.0f ? gapNow / approach : 0.0f;
        const std::optional<Impact> impact =
            Sweep(capsule.Moved(direction * toPlane), direction, free - toPlane, _pieces[index]);
        if (impact && Dot(impact->normal, direction) < -kGrazing) {
            free = toPlane + impact->distance;
            touch = Touch{index, impact->point, impact->normal};
        }
    }
    _progress.offset += touch ? direction * free : motion;
    motion = direction * (length - free);
    if (touch) {
        _touches.push_back(*touch);
    }
    return touch;
}

void CapsuleMover::EscapeOverlaps() {
    Vector3 push = Math::kZero;
    for (const Separation& start : _start) {
        const float depth = -start.gap - Dot(start.normal, push);
        if (depth > kBackOff) {
            // Ground lifts straight up, or whatever starts a little sunk would drift downhill.
            const bool isGround = start.normal.y >= _limits.leastGroundNormal;
            push += (isGround ? Math::kUp / start.normal.y : start.normal) * (depth + kBackOff);
        }
    }
    // Sliding out, not jumping, keeps a neighbour from pushing the capsule through a wall.
    Slide(push);
}

void CapsuleMover::Slide(Vector3 motion) {
    Vector3 previous = Math::kZero;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) {
            return;
        }
        motion = Deflect(motion, touch->normal, previous);
        previous = touch->normal;
    }
}

void CapsuleMover::Walk(Vector3 motion) {
    const Vector3 wanted = motion;
    Vector3 previousWall = Math::kZero;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) {
            return;
        }
        const Vector3& normal = touch->normal;
        motion.y = 0.0f;
        if (normal.y >= _limits.leastGroundNormal) {
            // A slope changes neither the heading nor the level speed.
            motion.y = -Dot(motion, normal) / normal.y;
            _progress.offset.y += kBackOff;
            _progress.isGrounded = true;
            continue;
        }
        // Anything steeper is an upright wall, so that sliding along it never gains height.
        const Vector3 wall = Math::Normalized(Math::Flattened(normal));
        const bool goesRound = previousWall == Math::kZero && IsUprightRound(_pieces[touch->piece]);
        motion = goesRound ? GoRound(motion, wall, Deflect(motion, wall, previousWall))
                           : Deflect(motion, wall, previousWall);
        previousWall = wall;
        _progress.offset += wall * kBackOff;
        _progress.isBlocked = true;
        if (!goesRound && Dot(motion, wanted) <= 0.0f) {
            return;
        }
    }
}

void CapsuleMover::WalkOrStep(const Vector3& motion) {
    const Progress before = _progress;
    Walk(motion);
    if (!_progress.isBlocked || _limits.stepHeight <= 0.0f) {
        return;
    }
    const Progress walked = _progress;
    const std::size_t walkedTouches = _touches.size();

    _progress = before;
    Vector3 rise = Math::kUp * _limits.stepHeight;
    Advance(rise);
    Walk(motion);
    Vector3 drop = Math::kDown * std::max(_progress.offset.y - before.offset.y, 0.0f);
    const std::optional<Touch> landing = Advance(drop);

    const float soleHeight = _capsule.a.y + before.offset.y - _capsule.radius;
    const bool canStand =
        !landing || (IsFooting(*landing) && landing->point.y - soleHeight <= _limits.stepHeight + kSkin);
    const bool gotFurther = Dot(_progress.offset - walked.offset, Math::Normalized(motion)) > kBackOff;
    if (canStand && gotFurther) {
        _progress.isGrounded = landing.has_value();
        _touches.erase(_touches.begin(), _touches.begin() + static_cast<std::ptrdiff_t>(walkedTouches));
    } else {
        _progress = walked;
        _touches.resize(walkedTouches);
    }
}

void CapsuleMover::Descend(float distance) {
    Vector3 motion = Math::kDown * distance;
    Vector3 previous = Math::kZero;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) {
            return;
        }
        motion = Deflect(motion, touch->normal, previous);
        previous = touch->normal;
        const bool isWedged = slide > 0 && motion.y > -Math::kTinyLength;
        if (isWedged || IsFooting(*touch)) {
            _progress.offset.y += kBackOff;
            _progress.isGrounded = true;
            _progress.hasLanded = slide == 0;
            return;
        }
    }
}

bool CapsuleMover::IsFooting(const Touch& touch) const {
    if (touch.normal.y >= _limits.leastGroundNormal) {
        return true;
    }
    // The edge of a step meets the round sole at a steep angle, though one can stand on what lies just behind it.
    constexpr float kProbeInset = 0.02f;
    constexpr float kProbeHeight = 0.05f;
    const float heightAboveSole = _capsule.radius * (1.0f - touch.normal.y);
    if (touch.normal.y <= 0.0f || heightAboveSole > _limits.stepHeight + kSkin) {
        return false;
    }
    const Vector3 behind = touch.point - Math::Normalized(Math::Flattened(touch.normal)) * kProbeInset;
    const Ray probe(behind + Math::kUp * kProbeHeight, Math::kDown);
    return std::ranges::any_of(_pieces, [&](const Convex& piece) {
        const std::optional<Impact> impact = Raycast(probe, 2.0f * kProbeHeight, piece);
        return impact && impact->normal.y >= _limits.leastGroundNormal;
    });
}

} // namespace Fenwyr::Engine::Collision
