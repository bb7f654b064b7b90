#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

class RenderQueue;

/// A component that cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// Hides it without touching its own switch.
    bool forceRenderingOff = false;
    /// Among transparent things, a higher order covers a lower one; equal orders go by distance.
    int sortingOrder = 0;

    /// Lets every one that the queue's camera sees add itself.
    static void CollectAll(RenderQueue& queue);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called for each camera in each drawn frame.
    virtual void Collect(RenderQueue& queue) = 0;

private:
    friend class LodGroup;

    /// Its place among the enabled ones.
    std::size_t _slot = 0;
    bool _isHiddenByDetail = false;
};

} // namespace Fenwyr::Engine
