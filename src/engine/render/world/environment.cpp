/*
 * Keeps the enabled environments in a shared list whose first entry is the active one, and
 * describes their settings as named fields.
 */
#include "engine/render/world/environment.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/enabled_list.hpp"
#include "engine/render/material.hpp"

namespace Fenwyr::Engine {

Environment* Environment::Active() {
    return EnabledList<Environment>::First();
}

void Environment::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ambientLight", ambientLight);
    fields.Add("ambientAbove", ambientAbove);
    fields.Add("ambientBelow", ambientBelow);
    fields.Add("skyMaterial", skyMaterial);
    fields.Add("zenithColor", zenithColor);
    fields.Add("horizonColor", horizonColor);
    fields.Add("cloudColor", cloudColor);
    fields.Add("fogStart", fogStart);
    fields.Add("fogEnd", fogEnd);
}

void Environment::OnEnable() {
    EnabledList<Environment>::Add(*this);
}

// Must undo `OnEnable`, or `Active` could go on returning an environment that is switched off.
void Environment::OnDisable() {
    EnabledList<Environment>::Remove(*this);
}

} // namespace Fenwyr::Engine
