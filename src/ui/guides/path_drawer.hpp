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

    /// Null clears the line at the next redraw.
    void SetTarget(Engine::Node* target) { _target = target; }
    /// Starts the redrawing, which then goes on for good.
    void Show();

private:
    void Redraw();

    Engine::Ref<Engine::Node> _target;
    bool _isShown = false;
};

} // namespace Fenwyr
