#include "engine/navigation/crowd.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace Fenwyr::Engine::Navigation {
namespace {

/// The grid numbers its members with 16 bits; any further agents are not avoided.
constexpr std::size_t kMostMembers = 1 << 15;
constexpr float kGridCell = 4.0f;
constexpr int kMostNeighbours = VelocitySampler::kMostCircles;
/// How far beyond its own edge an agent looks, in metres, and how far ahead, in seconds.
constexpr float kSight = 2.5f;
constexpr float kForesight = 0.7f;

/// The cell of a level coordinate. Cells are numbered in 16 bits, so that a cell further out than that stands for
/// another one and finds nobody.
int CellOf(float coordinate) {
    const float cells = coordinate * (1.0f / kGridCell);
    // Truncated, and a step down for a negative fraction, is the floor of any float below this, from where on all are
    // whole; that saves a call into the library for each corner of each search.
    constexpr float kWholeFrom = 1 << 23;
    if (!(std::abs(cells) < kWholeFrom)) {
        return static_cast<int>(std::floor(cells));
    }
    const int truncated = static_cast<int>(cells);
    return cells < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

/// The cells of a row lie in neighbouring buckets, so that a search, which reads a few cells of each row, finds their
/// starts and their entries together in memory. Rows lie far apart.
std::size_t BucketOf(int x, int z, std::size_t buckets) {
    return (static_cast<std::uint32_t>(z) * 19349663u + static_cast<std::uint32_t>(x)) & (buckets - 1);
}

Vector3 Level(const Vector2& velocity) {
    return Math::FromXZ(velocity, 0.0f);
}

bool IsInSight(const CrowdMember& member, const CrowdMember& other) {
    const float sight = member.radius + other.radius + kSight;
    // Both parts are found, without a branch on the first, which is as hard to foresee as the second.
    const bool isOnTheLevel = std::abs(other.position.y - member.position.y) < 0.5f * (member.height + other.height);
    const bool isNear = Math::SqrDistance(other.position, member.position) < sight * sight;
    return isOnTheLevel & isNear;
}

/// Someone who stands on the destination cannot be avoided, only circled for ever.
bool IsOnDestination(const CrowdMember& member, const Vector3& destination, const CrowdMember& other) {
    const float contact = member.radius + other.radius;
    return Math::SqrDistance(other.position, destination) < contact * contact;
}

bool IsInTheWay(const CrowdMember& member, const CrowdMember& other) {
    const Vector3 offset = Math::Flattened(other.position - member.position);
    const Vector3 closing = Level(member.wantedVelocity) - Level(other.velocity);
    // Whether the other lies ahead cannot be foreseen from one neighbour to the next, so it is not branched on: the
    // nearest point is found either way, and the two outcomes decide together. Where the other lies ahead, neither the
    // offset nor the closing speed holds a NaN, so that a way ahead too short to square is finite, and its product with
    // zero is a zero, as good as the one taken in its place before.
    const bool isAhead = Math::Dot(offset, closing) > 0.0f;
    // The point of the way ahead nearest to the other, as `Math::ClosestPointOnSegment` finds it from the origin, but
    // without a call for each neighbour; leaving out the origin's own part could change only the sign of a zero.
    const Vector3 ahead = closing * kForesight;
    const float sqrAhead = Math::SqrLength(ahead);
    const float along = sqrAhead > 0.0f ? Math::Clamp01(Math::Dot(offset, ahead) / sqrAhead) : 0.0f;
    const bool isNear = Math::Distance(ahead * along, offset) < member.radius + other.radius;
    return isAhead & isNear;
}

/// Whether any of the neighbours is in the way, asked of each of them, which costs less than a branch on each answer.
bool IsAnyInTheWay(const CrowdMember& member, std::span<const CrowdMember> members,
                   std::span<const std::uint16_t> neighbours) {
    bool isAny = false;
    for (const std::uint16_t index : neighbours) {
        isAny |= IsInTheWay(member, members[index]);
    }
    return isAny;
}

} // namespace

VelocitySampling SamplingFor(ObstacleAvoidanceType quality) {
    struct Pattern {
        std::uint8_t directions;
        std::uint8_t rings;
        std::uint8_t refinements;
    };
    static constexpr std::array<Pattern, 4> kPatterns{{{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}}};
    const Pattern& pattern = kPatterns[std::min<std::size_t>(ToNumber(quality), kPatterns.size()) - 1];
    return {.wantedBias = 0.5f,
            .wantedWeight = 2.0f,
            .currentWeight = 0.75f,
            .sideWeight = 0.75f,
            .impactWeight = 2.5f,
            .horizon = 2.0f,
            .directions = pattern.directions,
            .rings = pattern.rings,
            .refinements = pattern.refinements};
}

void Crowd::SetMembers(std::span<const CrowdMember> members) {
    _members = members.first(std::min(members.size(), kMostMembers));
    _isGridFilled = false;
}

void Crowd::FillGrid() {
    // A counting sort into buckets of cells, in one array of as many places as buckets and one more: it counts each
    // bucket's members, then holds where each bucket ends, and once every member has been put in place from the end of
    // its bucket, so that the later members of a bucket come first, where each bucket starts.
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(_members.size(), 1));
    const auto bucketOf = [buckets](const Cell& cell) { return BucketOf(cell.x, cell.z, buckets); };
    _bucketStarts.assign(buckets + 1, 0);
    _cells.resize(_members.size());
    float widestRadius = 0.0f;
    bool isAnyRadiusNegative = false;
    for (std::size_t index = 0; index < _members.size(); ++index) {
        const Vector3& position = _members[index].position;
        const float radius = _members[index].radius;
        widestRadius = std::max(widestRadius, radius);
        isAnyRadiusNegative |= radius < 0.0f;
        _cells[index] = {static_cast<std::int16_t>(CellOf(position.x)), static_cast<std::int16_t>(CellOf(position.z)),
                         static_cast<std::uint16_t>(index)};
        ++_bucketStarts[bucketOf(_cells[index])];
    }
    for (std::size_t bucket = 1; bucket <= buckets; ++bucket) {
        _bucketStarts[bucket] += _bucketStarts[bucket - 1];
    }
    _entries.resize(_members.size());
    // Through pointers held here: the compiler cannot tell that writing an entry leaves the vectors themselves alone,
    // and would read them again for each member.
    const CrowdMember* const members = _members.data();
    const Cell* const cells = _cells.data();
    std::uint32_t* const starts = _bucketStarts.data();
    Entry* const entries = _entries.data();
    for (std::size_t index = 0, count = _members.size(); index < count; ++index) {
        entries[--starts[bucketOf(cells[index])]] = {Math::XZ(members[index].position), cells[index]};
    }
    _widestRadius = widestRadius;
    _isAnyRadiusNegative = isAnyRadiusNegative;
    _isGridFilled = true;
}

std::size_t Crowd::FindInSight(const CrowdMember& member, std::span<std::uint16_t> nearby) const {
    const std::size_t buckets = _bucketStarts.size() - 1;
    const float reach = 2.0f * member.radius + kSight;
    const Vector3 min = member.position - reach;
    const Vector3 max = member.position + reach;
    const int firstX = CellOf(min.x);
    const int lastX = CellOf(max.x);
    // Nobody is in sight who is further off on the level than the member could see the widest member: the level
    // distance is never more than the full one, and a sum of floats never shrinks as one of its parts grows, so this
    // bound keeps everyone whom the full test keeps. A radius below zero could make a sight below zero, whose square
    // would be the larger, and then the full test alone decides.
    const Vector2 level = Math::XZ(member.position);
    const float widestSight = member.radius + _widestRadius + kSight;
    const float sqrWidestSight = member.radius >= 0.0f && !_isAnyRadiusNegative
                                     ? widestSight * widestSight
                                     : std::numeric_limits<float>::infinity();
    // Every member of the box counts towards the limit, in sight or not. Whether an entry lies in the box, and near
    // enough on the level, cannot be foreseen from one entry to the next, so the sweep decides neither with a branch:
    // it writes each entry's member where the next one near enough goes and moves on only if it was. Those it keeps
    // are few, and only they are read and held to the full test, once the sweep is over.
    const std::size_t most = nearby.size();
    std::size_t met = 0;
    std::size_t near = 0;
    const auto take = [&](std::uint32_t from, std::uint32_t to, int z, int leftX, int rightX) {
        // In unsigned arithmetic, which wraps, a column lies between the two just when it lies no further on from the
        // left one than the right one does.
        const auto left = static_cast<std::uint32_t>(leftX);
        const std::uint32_t width = static_cast<std::uint32_t>(rightX) - left;
        for (std::uint32_t at = from; at < to; ++at) {
            if (met == most) {
                return false;
            }
            const Entry& entry = _entries[at];
            const bool isInBox = (entry.cell.z == z) & (static_cast<std::uint32_t>(entry.cell.x) - left <= width);
            const bool isNear = Math::SqrDistance(entry.position, level) < sqrWidestSight;
            nearby[near] = entry.cell.index;
            near += isInBox & isNear;
            met += isInBox;
        }
        return true;
    };
    const auto keepInSight = [&] {
        std::size_t count = 0;
        for (std::size_t at = 0; at < near; ++at) {
            const CrowdMember& other = _members[nearby[at]];
            nearby[count] = nearby[at];
            const bool isOther = &other != &member;
            const bool isInSight = IsInSight(member, other);
            count += isOther & isInSight;
        }
        return count;
    };
    for (int z = CellOf(min.z), lastZ = CellOf(max.z); z <= lastZ; ++z) {
        // Unless the row wraps round the last bucket, its cells lie in buckets one after the other, each holding no
        // other cell of the row, so that their entries lie together, cell by cell, and are read in one sweep.
        const std::size_t first = BucketOf(firstX, z, buckets);
        if (static_cast<std::int64_t>(lastX) - firstX < static_cast<std::int64_t>(buckets - first)) {
            if (!take(_bucketStarts[first], _bucketStarts[first + (lastX - firstX) + 1], z, firstX, lastX)) {
                return keepInSight();
            }
            continue;
        }
        for (int x = firstX; x <= lastX; ++x) {
            const std::size_t bucket = BucketOf(x, z, buckets);
            if (!take(_bucketStarts[bucket], _bucketStarts[bucket + 1], z, x, x)) {
                return keepInSight();
            }
        }
    }
    return keepInSight();
}

std::optional<Vector3> Crowd::Steer(const CrowdMember& member, const std::function<Vector3()>& destination) {
    if (member.avoidance == ObstacleAvoidanceType::None || member.wantedVelocity == Vector2()) {
        return std::nullopt;
    }
    if (!_isGridFilled) {
        FillGrid();
    }
    constexpr int kMostNearby = 48;
    std::uint16_t nearby[kMostNearby];
    const Vector3& position = member.position;
    // Most often nobody in sight is in the way, and then the destination, which lies elsewhere, need not be read.
    const std::span inSight(nearby, FindInSight(member, nearby));
    if (!IsAnyInTheWay(member, _members, inSight)) {
        return std::nullopt;
    }
    const Vector3 end = destination();
    const auto isOnDestination = [&](std::uint16_t index) { return IsOnDestination(member, end, _members[index]); };
    const std::span neighbours(inSight.begin(), std::remove_if(inSight.begin(), inSight.end(), isOnDestination));
    if (!IsAnyInTheWay(member, _members, neighbours)) {
        return std::nullopt;
    }

    std::ranges::sort(neighbours, {},
                      [&](std::uint16_t index) { return Math::SqrDistance(_members[index].position, position); });
    _sampler.Clear();
    for (const std::uint16_t index : neighbours.first(std::min<std::size_t>(neighbours.size(), kMostNeighbours))) {
        const CrowdMember& other = _members[index];
        _sampler.AddCircle(other.position, other.radius, Level(other.velocity), Level(other.wantedVelocity));
    }
    const Vector3 wantedVelocity = Level(member.wantedVelocity);
    return _sampler.Sample(position, member.radius, Math::Length(wantedVelocity), Level(member.velocity),
                           wantedVelocity, SamplingFor(member.avoidance));
}

} // namespace Fenwyr::Engine::Navigation
