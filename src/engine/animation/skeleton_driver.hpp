#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

class Skeleton;

/// A component that poses the nodes below it in every frame, between the updates and the late updates.
class SkeletonDriver : public Component {
public:
    SkeletonDriver();
    ~SkeletonDriver() override;

    /// Advances every driver that is active and enabled.
    static void AnimateAll();

    /// Made at creation, or at the first call if that comes earlier.
    Skeleton& GetSkeleton();

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void OnSkeletonMade(Skeleton& skeleton) {}
    virtual void Animate(float deltaTime) = 0;
    /// False while `Animate` would do nothing, so that the walk over all drivers need not read this one. A driver
    /// that turns true again calls `Relist`.
    virtual bool HasWorkEachFrame() const { return true; }
    /// Puts an active and enabled driver back into the walk; the next walk drops it again if it has nothing to do.
    void Relist();

private:
    std::unique_ptr<Skeleton> _skeleton;
    bool _isListed = false;
};

} // namespace Fenwyr::Engine
