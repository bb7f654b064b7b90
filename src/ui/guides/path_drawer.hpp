#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Draws the walkable way from its node to a target, with the line renderer on that node.
class PathDrawer final : public Engine::Component {
public:
    /// Seconds between two redraws.
    float refreshRate = 0.5f;

    /// Points the playing character's line at a target, if it has one.
    static void ShowWayTo(Engine::Node* target);

    void Describe(Engine::Fields& fields) override;

    /// Null clears the line at the next redraw. A line that leads to a quest's end, given by its data id, is cleared
    /// once the playing character has handed that quest in or dropped it.
    void SetTarget(Engine::Node* target, int questDataId) {
        _isNewTarget = _isNewTarget || target != _target.Get();
        _target = target;
        _questDataId = questDataId;
    }
    void SetTarget(Engine::Ref<Engine::Node> target) { SetTarget(target.Get(), 0); }
    /// Starts the redrawing, which then goes on for good.
    void Show();

private:
    /// Between two redraws the line starts where the character now is, so that it keeps up with a rider; a new target
    /// is drawn to at once.
    void LateUpdate() override;
    void Redraw();

    bool IsQuestOver() const;

    Engine::Ref<Engine::Node> _target;
    int _questDataId = 0;
    bool _isShown = false;
    bool _isNewTarget = false;
};

} // namespace Fenwyr
