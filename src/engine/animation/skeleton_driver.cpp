#include "engine/animation/skeleton_driver.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/base/guarded.hpp"
#include "engine/base/tasks/clock.hpp"

namespace Fenwyr::Engine {
namespace {

std::vector<Ref<SkeletonDriver>> s_drivers;

} // namespace

SkeletonDriver::SkeletonDriver() = default;
SkeletonDriver::~SkeletonDriver() = default;

void SkeletonDriver::AnimateAll() {
    std::erase_if(s_drivers, [](const Ref<SkeletonDriver>& driver) {
        if (driver) {
            driver->_isListed = driver->IsActiveAndEnabled();
        }
        return !driver || !driver->_isListed;
    });
    // By index, because a state behaviour may enable further drivers.
    for (std::size_t index = 0; index < s_drivers.size(); ++index) {
        SkeletonDriver* driver = s_drivers[index];
        if (driver && driver->IsActiveAndEnabled() && !driver->IsDoomed()) {
            Guarded("Animation", [&] { driver->Animate(Time::DeltaTime()); });
        }
    }
}

Skeleton& SkeletonDriver::GetSkeleton() {
    if (!_skeleton) {
        _skeleton = std::make_unique<Skeleton>(GetNode());
        OnSkeletonMade(*_skeleton);
    }
    return *_skeleton;
}

void SkeletonDriver::OnCreate() {
    GetSkeleton();
}

void SkeletonDriver::OnEnable() {
    if (!_isListed) {
        _isListed = true;
        s_drivers.emplace_back(this);
    }
}

} // namespace Fenwyr::Engine
