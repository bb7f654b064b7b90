#pragma once

#include "engine/physics/physics.hpp"

namespace Fenwyr::Engine {

/// Tells, after every fixed step, which colliders overlap those of its node, where at least one of the two is a
/// trigger. It serves 3D and 2D alike, and works on either side: on the trigger or on what walks into it.
///
///     TriggerSensor& sensor = TriggerSensor::AddTo(GetNode());   // once, in OnCreate
///     sensor.onEnter.Add(this, &SafeArea::OnTriggerEnter);       // void OnTriggerEnter(Collider& other)
///
/// Its colliders are those on its node and those of a body on its node; each pair of colliders is reported by itself.
/// Colliders of one node or one body do not meet. Disabling or destroying either side raises no exit.
/// Overlaps are looked for only where there is a sensor, so one on every character should name the layers it needs.
class TriggerSensor final : public Component {
public:
    /// Each gets the other collider. `onStay` is raised in every step of an overlap, the first included.
    Event<Collider&> onEnter;
    Event<Collider&> onStay;
    Event<Collider&> onExit;

    /// Each listener adds a sensor of its own, which sees only colliders on the given layers.
    static TriggerSensor& AddTo(Node& node, int layerMask = kAllLayers);

    /// How many steps the sensors have looked at so far; the one under way while its events are raised.
    static std::uint64_t StepCount();

    /// For the engine.
    static void StepAll();
    static void NoteCollidersChanged(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Two colliders that overlap, each known by the number that it got when it was last enabled.
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> own;
        Ref<Collider> other;

        bool AreBothEnabled() const;
    };
    struct Notice;

    void GatherColliders();
    void FindOverlaps(std::vector<Overlap>& overlaps) const;
    void Refresh(std::vector<Notice>& notices);

    int _layerMask = kAllLayers;
    bool _areCollidersStale = true;
    std::vector<Collider*> _colliders;
    /// In the order of their serials.
    std::vector<Overlap> _overlaps;
};

} // namespace Fenwyr::Engine
