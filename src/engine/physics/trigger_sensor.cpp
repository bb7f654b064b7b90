/*
 * Keeps, for each enabled sensor, the sorted list of its overlapping collider pairs, and turns
 * differences between two searches into events. `StepAll` first lets the sensors look and queue
 * notices, then raises them, so no listener runs while the lists are walked. Sensors are in the
 * shared list only from `OnEnable` to `OnDisable`.
 */
#include "engine/physics/trigger_sensor.hpp"

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/simulation/space.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Collision::Space;

std::vector<TriggerSensor*> s_sensors;
/// The count of changes to both worlds when the overlaps were last looked for.
std::uint64_t s_knownChanges = 0;
std::uint64_t s_steps = 0;

} // namespace

/// An event that waits until every sensor has looked, because its listeners may change anything.
struct TriggerSensor::Notice {
    Ref<TriggerSensor> sensor;
    Event<Collider&> TriggerSensor::* event;
    Overlap overlap;
};

TriggerSensor& TriggerSensor::AddTo(Node& node, int layerMask) {
    TriggerSensor& sensor = node.AddComponent<TriggerSensor>();
    sensor._layerMask = layerMask;
    return sensor;
}

std::uint64_t TriggerSensor::StepCount() {
    return s_steps;
}

void TriggerSensor::StepAll() {
    static std::vector<Notice> s_notices;

    ++s_steps;
    const std::uint64_t changes = Space::Deep().ChangeCount() + Space::Flat().ChangeCount();
    // The counts only grow, so an equal sum means that neither world changed: 5 + 3 followed by 6
    // + 3 gives 9 against 8. The sum is taken before the events, so what listeners change is seen
    // in the next step.
    const bool hasAnythingChanged = std::exchange(s_knownChanges, changes) != changes;
    for (TriggerSensor* sensor : s_sensors) {
        if (hasAnythingChanged || sensor->_areCollidersStale) {
            sensor->Refresh(s_notices);
        }
        // This comes after the refresh, so a new pair gets its enter and then its stay in one
        // step. In a still world the old overlaps serve without a search.
        if (!sensor->_overlaps.empty() && sensor->onStay.HasListeners()) {
            for (const Overlap& overlap : sensor->_overlaps) {
                s_notices.push_back({sensor, &TriggerSensor::onStay, overlap});
            }
        }
    }
    for (const Notice& notice : s_notices) {
        // An earlier notice's listener may have disabled or destroyed the sensor or either
        // collider.
        if (notice.sensor && notice.sensor->IsActiveAndEnabled() && notice.overlap.AreBothEnabled()) {
            (notice.sensor.Get()->*notice.event).Raise(*notice.overlap.other);
        }
    }
    s_notices.clear();
}

void TriggerSensor::NoteCollidersChanged(const Node& node) {
    for (TriggerSensor* sensor : node.FindComponents<TriggerSensor>()) {
        sensor->_areCollidersStale = true;
    }
}

void TriggerSensor::OnEnable() {
    _areCollidersStale = true;
    s_sensors.push_back(this);
}

void TriggerSensor::OnDisable() {
    // Dropped without notices, so pairs that still overlap when the sensor is enabled again are
    // entered anew.
    _overlaps.clear();
    std::erase(s_sensors, this);
}

bool TriggerSensor::Overlap::AreBothEnabled() const {
    // A collider that was disabled and enabled again has a new serial, so a notice for (4, 9) is
    // dropped once the pair reads (4, 12).
    return own && other && serials == std::pair(own->GetSpace().SerialOf(*own), other->GetSpace().SerialOf(*other));
}

void TriggerSensor::GatherColliders() {
    _areCollidersStale = false;
    _colliders = FindAllInChildren<Collider>();
    // The search goes down into child nodes, which may hold other bodies, so only colliders of
    // this node or of its own body stay.
    std::erase_if(_colliders, [this](const Collider* collider) {
        const PhysicsBody* body = collider->AttachedBody();
        const bool isOwn = &collider->GetNode() == &GetNode() || (body && &body->GetNode() == &GetNode());
        return !isOwn || !collider->IsActiveAndEnabled();
    });
}

void TriggerSensor::FindOverlaps(std::vector<Overlap>& overlaps) const {
    for (Collider* collider : _colliders) {
        Space& space = collider->GetSpace();
        const int layers = _layerMask & space.LayersMeeting(collider->GetNode().Layer());
        // A solid looks for triggers only, a trigger for both. With mask 0b0110 and meeting layers
        // 0b1100, a solid's filter is {0, 0b0100}.
        const Space::Filter filter{collider->IsTrigger() ? layers : 0, layers};
        const Space::Entry* own = space.HasAny(filter) ? space.EntryOf(*collider) : nullptr;
        if (!own || own->shape.IsEmpty()) {
            continue;
        }
        // These share only bounds with the collider; the shapes themselves are compared below.
        for (const Space::Entry* other : space.FindIn(own->shape.GetBounds(), filter)) {
            if (space.CanMeet(*collider, *other->collider) && other->shape.Overlaps(own->shape)) {
                overlaps.push_back({{own->serial, other->serial}, collider, other->collider});
            }
        }
    }
    std::ranges::sort(overlaps, {}, &Overlap::serials);
}

void TriggerSensor::Refresh(std::vector<Notice>& notices) {
    static std::vector<Overlap> s_present;

    if (_areCollidersStale) {
        GatherColliders();
    }
    s_present.clear();
    FindOverlaps(s_present);
    const auto noteMissing = [&](const auto& overlaps, const auto& from, Event<Collider&> TriggerSensor::* event) {
        for (const Overlap& overlap : overlaps) {
            // Needs both lists sorted by serials. From {(1,5), (1,7)} to {(1,7), (1,8)}, (1,5)
            // exits and (1,8) enters.
            if (!std::ranges::binary_search(from, overlap.serials, {}, &Overlap::serials)) {
                notices.push_back({this, event, overlap});
            }
        }
    };
    noteMissing(_overlaps, s_present, &TriggerSensor::onExit);
    noteMissing(s_present, _overlaps, &TriggerSensor::onEnter);
    // Must follow both comparisons, which need the old list.
    _overlaps = s_present;
}

} // namespace Fenwyr::Engine
