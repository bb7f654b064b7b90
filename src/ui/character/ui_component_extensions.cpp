/*
 * Loads sprites, voice clips and downloaded textures in coroutines and puts them into controls,
 * leaving out results that a later call has overtaken. The public functions return early on a null
 * control, take a ticket for it from one shared table and pass both to a coroutine. After its
 * wait, the coroutine compares its ticket with the table before it touches the control. Calls that
 * have nothing to load take a ticket too, which is how they cancel a load under way.
 */
#include "ui/character/ui_component_extensions.hpp"

#include "core/assets/external_texture_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/node.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "ui/framework/ui_base.hpp"

#include <cstdint>
#include <unordered_map>

namespace Fenwyr {
namespace {

/// Numbers the loads of each control, so that a load which has been overtaken by a later call leaves it alone.
class LoadTickets {
public:
    std::uint64_t Take(const Engine::Object& control) {
        // Entries of destroyed controls go first, so a new control that gets the same address
        // starts with an entry of its own and the table does not keep growing.
        Prune();
        Entry& entry = _entries[&control];
        if (!entry.control) {
            entry.control = &control;
        }
        // The first ticket is 1. If a second call for the same control takes 2 while the first
        // still loads, the first finds 2 instead of its 1 and leaves the control alone.
        return ++entry.ticket;
    }

    /// Whether no later load has been asked for since `ticket`.
    bool IsLatest(const Engine::Object& control, std::uint64_t ticket) const {
        const auto found = _entries.find(&control);
        return found != _entries.end() && found->second.ticket == ticket;
    }

private:
    struct Entry {
        // The map's key is a bare address, used only for lookup; this reference is what tells
        // Prune that the control is gone.
        Engine::Ref<const Engine::Object> control;
        std::uint64_t ticket = 0;
    };

    void Prune() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.control; });
    }

    std::unordered_map<const Engine::Object*, Entry> _entries;
};

LoadTickets& Tickets() {
    // One table serves icons and external textures alike, so either kind of load overtakes the
    // other when both are for the same image.
    static LoadTickets tickets;
    return tickets;
}

// Each of these belongs to its control, so it is dropped when the control goes.

Engine::Task<> ShowLoadedIcon(Engine::Image& image, Engine::Task<std::shared_ptr<Engine::Sprite>> icon,
                              std::uint64_t ticket, bool deactivateIfNoContent) {
    std::shared_ptr<Engine::Sprite> sprite = co_await icon;
    if (Tickets().IsLatest(image, ticket)) {
        SetImageSprite(&image, std::move(sprite), deactivateIfNoContent);
    }
}

/// A picture that is loaded already is shown before this returns, since the wait then does not suspend.
void ShowIcon(Engine::Image* image, Engine::Task<std::shared_ptr<Engine::Sprite>> icon, bool deactivateIfNoContent) {
    // Taken before the coroutine starts, because a picture that is loaded already reaches the
    // IsLatest check within the call below.
    const std::uint64_t ticket = Tickets().Take(*image);
    ShowLoadedIcon(*image, std::move(icon), ticket, deactivateIfNoContent);
}

Engine::Task<> PlayLoadedVoice(Engine::AudioSource& source, Engine::Ref<UIBase> uiRoot,
                               Engine::Task<std::shared_ptr<Engine::AudioClip>> voice, std::uint64_t ticket) {
    std::shared_ptr<Engine::AudioClip> clip = co_await voice;
    if (!Tickets().IsLatest(source, ticket)) {
        co_return;
    }
    source.clip = std::move(clip);
    // The view may have been destroyed or disabled during the wait; the clip is assigned even so,
    // but stays silent.
    if (source.clip && uiRoot && uiRoot->IsActiveAndEnabled()) {
        source.Play();
    }
}

// The address is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's string could dangle.
Engine::Task<> ShowDownloadedTexture(Engine::Image& rawImage, std::string url,
                                     std::shared_ptr<Engine::Texture> defaultTexture, std::uint64_t ticket,
                                     bool deactivateIfNoContent) {
    std::shared_ptr<Engine::Texture> texture = co_await ExternalTextureManager::Load(std::move(url));
    if (!Tickets().IsLatest(rawImage, ticket)) {
        co_return;
    }
    if (!texture) {
        // Replaced before the node's state is decided, so the node is hidden only when both the
        // download and the default are missing.
        texture = std::move(defaultTexture);
    }
    rawImage.GetNode().SetActive(!deactivateIfNoContent || texture);
    rawImage.SetTexture(std::move(texture));
}

} // namespace

inline namespace UIComponentExtensions {

void SetImageSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite, bool deactivateIfNoContent) {
    if (!image) {
        return;
    }
    // Must come before the move below, which empties `sprite` and would make it count as no
    // content.
    image->GetNode().SetActive(!deactivateIfNoContent || sprite);
    image->SetSprite(std::move(sprite));
}

void SetImageGameDataIcon(Engine::Image* image, const BaseGameData* gameData, bool deactivateIfNoContent) {
    if (!image) {
        return;
    }
    if (!gameData) {
        // The number itself is not needed. Taking it makes a load for the earlier data outdated,
        // so that its icon cannot appear over the cleared image.
        Tickets().Take(*image);
        SetImageSprite(image, nullptr, deactivateIfNoContent);
        return;
    }
    ShowIcon(image, gameData->GetIcon(), deactivateIfNoContent);
}

void SetImageNpcDialogIcon(Engine::Image* image, BaseNpcDialog* npcDialog, bool deactivateIfNoContent) {
    if (!image) {
        return;
    }
    if (!npcDialog) {
        Tickets().Take(*image);
        SetImageSprite(image, nullptr, deactivateIfNoContent);
        return;
    }
    ShowIcon(image, npcDialog->GetIcon(), deactivateIfNoContent);
}

void PlayNpcDialogVoice(Engine::AudioSource* source, UIBase& uiRoot, BaseNpcDialog* npcDialog) {
    if (!source) {
        return;
    }
    // Stopped at once, so that the earlier line is not heard while the next one loads or when
    // there is none.
    source->Stop();
    const std::uint64_t ticket = Tickets().Take(*source);
    if (!npcDialog) {
        // Nothing to load: the earlier clip stays assigned but silent, as a failed load would leave it.
        return;
    }
    PlayLoadedVoice(*source, &uiRoot, npcDialog->GetVoice(), ticket);
}

void SetRawImageExternalTexture(Engine::Image* rawImage, const std::string& url,
                                std::shared_ptr<Engine::Texture> defaultTexture, bool deactivateIfNoContent) {
    if (!rawImage) {
        return;
    }
    const std::uint64_t ticket = Tickets().Take(*rawImage);
    if (Engine::Text::IsBlank(url)) {
        rawImage->GetNode().SetActive(!deactivateIfNoContent);
        rawImage->SetTexture(nullptr);
        return;
    }
    ShowDownloadedTexture(*rawImage, url, std::move(defaultTexture), ticket, deactivateIfNoContent);
}

} // namespace UIComponentExtensions

} // namespace Fenwyr
