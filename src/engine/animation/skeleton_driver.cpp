#include "engine/animation/skeleton_driver.hpp"

#include "engine/animation/skeleton.hpp"
#include "engine/base/guarded.hpp"
#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

/// In the order in which they were enabled, or later found work to do. A driver that is freed leaves a null behind. By
/// plain pointer, so that the walk reads only the drivers themselves; it is never freed, since drivers may outlive it
/// at the process's end.
std::vector<SkeletonDriver*>& Drivers() {
    static auto& s_drivers = *new std::vector<SkeletonDriver*>;
    return s_drivers;
}

} // namespace

SkeletonDriver::SkeletonDriver() = default;

SkeletonDriver::~SkeletonDriver() {
    if (_isListed) {
        std::ranges::replace(Drivers(), this, nullptr);
    }
}

void SkeletonDriver::AnimateAll() {
    std::vector<SkeletonDriver*>& drivers = Drivers();
    std::erase_if(drivers, [](SkeletonDriver* driver) {
        if (driver) {
            driver->_isListed = driver->IsActiveAndEnabled() && driver->HasWorkEachFrame();
        }
        return !driver || !driver->_isListed;
    });
    // By index, because a state behaviour may enable further drivers.
    for (std::size_t index = 0; index < drivers.size(); ++index) {
        SkeletonDriver* driver = drivers[index];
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
    Relist();
}

void SkeletonDriver::Relist() {
    if (!_isListed && IsActiveAndEnabled() && HasWorkEachFrame()) {
        _isListed = true;
        Drivers().push_back(this);
    }
}

} // namespace Fenwyr::Engine
