/*
 * Names the two bone lists of a mask for reading authored data.
 */
#include "engine/animation/body_mask.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

void BodyMask::Describe(Fields& fields) {
    fields.Add("include", include);
    fields.Add("exclude", exclude);
}

} // namespace Fenwyr::Engine
