#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

class Fields;

/// The bones that a layer may move: `{"include": "Spine"}` is the upper body. It is not changed once in use.
///
/// A name, of a node or of a humanoid bone, stands for that bone and all below it; the nearest named one decides.
struct BodyMask {
    /// Empty includes the whole body.
    std::vector<std::string> include;
    std::vector<std::string> exclude;

    void Describe(Fields& fields);
};

} // namespace Fenwyr::Engine
