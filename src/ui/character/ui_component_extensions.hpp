#pragma once

#include <memory>
#include <string>

namespace Fenwyr {

class BaseGameData;
class BaseNpcDialog;
class UIBase;

namespace Engine {
class AudioSource;
class Image;
class Texture;
struct Sprite;
} // namespace Engine

/// Puts pictures and sounds into controls without waiting for them to load.
///
/// Any control may be null. Of two loads for one control, the one that was asked for last counts.
inline namespace UIComponentExtensions {

void SetImageSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite, bool deactivateIfNoContent = true);
void SetImageGameDataIcon(Engine::Image* image, const BaseGameData* gameData, bool deactivateIfNoContent = true);
void SetImageNpcDialogIcon(Engine::Image* image, BaseNpcDialog* npcDialog, bool deactivateIfNoContent = true);
/// The clip plays only if `uiRoot` is still enabled when it has loaded.
void PlayNpcDialogVoice(Engine::AudioSource* source, UIBase& uiRoot, BaseNpcDialog* npcDialog);
/// `defaultTexture` stands in for a failed download, but not for a blank address.
void SetRawImageExternalTexture(Engine::Image* rawImage, const std::string& url,
                                std::shared_ptr<Engine::Texture> defaultTexture = nullptr,
                                bool deactivateIfNoContent = true);

} // namespace UIComponentExtensions

} // namespace Fenwyr
