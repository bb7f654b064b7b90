#include "core/pool_descriptor.hpp"

#include "core/pool_system.hpp"
#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void PoolDescriptor::InitPrefab() {
    onInitPrefab.Raise();
}

void PoolDescriptor::OnGetInstance() {
    onGetInstance.Raise();
}

void PoolDescriptor::PushBack() {
    if (!_isIdle) {
        OnPushBack();
        PoolSystem::PushBack(this);
    }
}

void PoolDescriptor::PushBack(float delay) {
    if (!_isIdle) {
        Engine::CallAfter(Life(), delay, [this] { PushBack(); });
    }
}

void PoolDescriptor::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("poolSize", poolSize);
    fields.Add("onInitPrefab", onInitPrefab);
    fields.Add("onGetInstance", onGetInstance);
    fields.Add("onPushBack", onPushBack);
    fields.Action("PushBack", this, static_cast<void (PoolDescriptor::*)()>(&PoolDescriptor::PushBack));
}

void PoolDescriptor::OnPushBack() {
    onPushBack.Raise();
}

} // namespace Fenwyr
