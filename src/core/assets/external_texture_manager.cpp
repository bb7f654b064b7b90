/*
 * Takes a request through three stages: wait while another call downloads the address, answer from
 * the cache, or else download and fill the cache. Both tables are keyed by the exact text of the
 * address, so two spellings of one address are downloaded separately.
 */
#include "core/assets/external_texture_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/http/http.hpp"
#include "engine/render/texture.hpp"

#include <unordered_map>

namespace Fenwyr::ExternalTextureManager {
namespace {

constexpr float kPollSeconds = 0.1f;

/// An address counts as downloading while its task holds the progress record, so no way of ending leaves it blocked.
std::unordered_map<std::string, std::weak_ptr<Engine::HttpProgress>> s_loadingTextures;
std::unordered_map<std::string, std::shared_ptr<Engine::Texture>> s_loadedTextures;

bool IsLoading(const std::string& url) {
    const auto found = s_loadingTextures.find(url);
    return found != s_loadingTextures.end() && !found->second.expired();
}

} // namespace

Engine::Task<std::shared_ptr<Engine::Texture>> Load(std::string url, std::function<void(float)> onProgressUpdate) {
    // A loop, since a failed download caches nothing: the first waiter to wake then starts its
    // own, and the others have to wait again for that one.
    while (IsLoading(url)) {
        co_await Engine::Seconds(kPollSeconds);
    }
    if (const auto loaded = s_loadedTextures.find(url); loaded != s_loadedTextures.end()) {
        co_return loaded->second;
    }
    const auto report = [&onProgressUpdate](float fraction) {
        if (onProgressUpdate) {
            onProgressUpdate(fraction);
        }
    };

    // Nothing is awaited between the checks above and this record, so no other call can start the
    // same download in between.
    const auto progress = std::make_shared<Engine::HttpProgress>();
    s_loadingTextures[url] = progress;
    const Engine::Task<Engine::Result<Engine::Picture>> download = Engine::Http::GetPicture(url, progress);
    report(0.0f);
    while (!download.IsDone()) {
        report(progress->Fraction());
        co_await Engine::NextFrame();
    }
    s_loadingTextures.erase(url);

    Engine::Result<Engine::Picture> picture = download.Value();
    if (!picture) {
        Engine::Log::Error("ExternalTextureManager", "Error occuring when load texture from {}", url);
        co_return nullptr;
    }
    report(1.0f);
    const auto texture = std::make_shared<Engine::Texture>(std::move(*picture));
    s_loadedTextures[url] = texture;
    co_return texture;
}

void Clean(const std::string& url) {
    s_loadingTextures.erase(url);
    s_loadedTextures.erase(url);
}

// Downloads under way keep their records, and a texture that arrives later is cached again.
void CleanAll() {
    s_loadedTextures.clear();
}

} // namespace Fenwyr::ExternalTextureManager
