/*
 * Keeps the enabled volumes in a shared list and hands out the first, so the settings of several
 * volumes are not blended here.
 */
#include "engine/render/world/post_processing.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"

namespace Fenwyr::Engine {

PostProcessVolume* PostProcessVolume::Active() {
    return EnabledList<PostProcessVolume>::First();
}

void PostProcessVolume::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("exposure", exposure);
    fields.Add("contrast", contrast);
    fields.Add("saturation", saturation);
    fields.Add("vignette", vignette);
}

void PostProcessVolume::OnEnable() {
    EnabledList<PostProcessVolume>::Add(*this);
}

// Pairs with `OnEnable`, so that a disabled volume no longer counts as active.
void PostProcessVolume::OnDisable() {
    EnabledList<PostProcessVolume>::Remove(*this);
}

} // namespace Fenwyr::Engine
