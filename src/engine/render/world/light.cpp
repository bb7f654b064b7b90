/*
 * Enters lights in a shared list while they are enabled; the first entry serves as the sun, and
 * further ones wait behind it.
 */
#include "engine/render/world/light.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"

namespace Fenwyr::Engine {

Light* Light::Sun() {
    return EnabledList<Light>::First();
}

void Light::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("color", color);
    fields.Add("intensity", intensity);
    fields.Add("shadowStrength", shadowStrength);
}

void Light::OnEnable() {
    EnabledList<Light>::Add(*this);
}

// Once the first light is removed, `Sun` gives the next one or null.
void Light::OnDisable() {
    EnabledList<Light>::Remove(*this);
}

} // namespace Fenwyr::Engine
