#include "engine/animation/body_mask.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

const std::shared_ptr<BodyMask>& BodyMask::WholeBody() {
    static const auto mask = std::make_shared<BodyMask>();
    return mask;
}

void BodyMask::Describe(Fields& fields) {
    fields.Add("include", include);
    fields.Add("exclude", exclude);
}

} // namespace Fenwyr::Engine
