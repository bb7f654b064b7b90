#pragma once

#include "engine/base/result.hpp"

#include <string_view>

namespace Fenwyr::Engine::Content {

/// Whether the scene's file is there and can be read as a scene, without loading it or logging its faults. A scene
/// is named as for `LoadScene`.
Result<> CheckScene(std::string_view scene);

} // namespace Fenwyr::Engine::Content
