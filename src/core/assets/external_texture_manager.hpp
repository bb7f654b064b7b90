#pragma once

#include "engine/base/tasks/task.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Fenwyr::Engine {
class Texture;
}

/// Pictures from web addresses, each downloaded once and kept until it is cleaned.
namespace Fenwyr::ExternalTextureManager {

/// Null, with a logged error, when the download fails; the next call tries again. While an address is downloading,
/// other calls wait for it. Only the call that downloads reports progress, from 0 to 1.
Engine::Task<std::shared_ptr<Engine::Texture>> Load(std::string url, std::function<void(float)> onProgressUpdate = {});

/// A texture that is still shown lasts as long as that.
void Clean(const std::string& url);
void CleanAll();

} // namespace Fenwyr::ExternalTextureManager
