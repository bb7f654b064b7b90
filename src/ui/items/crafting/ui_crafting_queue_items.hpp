#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "entities/player/components/crafting_queue.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/framework/selection/ui_list_view.hpp"

#include <functional>
#include <optional>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UICraftingQueueItems;
class UIItemCraft;
class UIItemCraftFormulas;

/// One order of a crafting queue; the first one counts its craft down.
class UICraftingQueueItem final : public UIDataForCharacter<CraftingQueueItem> {
public:
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyCraftDuration = UIFormatKeys::UI_FORMAT_CRAFT_DURATION;
    UILocaleKeySetting formatKeyCraftRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextAmount;
    TextRef uiTextDuration;
    TextRef uiTextRemainsDuration;
    ImageRef imageDurationGage;
    Engine::Ref<UIItemCraft> uiItemCraft;
    InputFieldRef inputAmount;
    Engine::Ref<UICraftingQueueItems> craftingQueueManager;

    /// Lists the actions `OnClickChange` and `OnClickCancel`.
    void Describe(Engine::Fields& fields) override;

    /// Sets the order to the typed amount, 1 when it is no number; below 1 removes it.
    void OnClickChange();
    void OnClickCancel();

protected:
    void OnDisable() override;
    void Update() override;
    void UpdateData() override;
    void UpdateUI() override;

private:
    /// Sends unless a removal from the same queue awaits its answer; `removes` says whether this one is one.
    void SendOrderRequest(bool removes, const std::function<bool(BasePlayerCharacterEntity&, ObjectId)>& send);

    float _craftRemainsDuration = 0.0f;
};

/// The queue of a workbench or of the player, with the formulas that can be added to it.
class UICraftingQueueItems final : public UIListView<CraftingQueueItem, UICraftingQueueItem> {
public:
    Engine::Ref<UIItemCraftFormulas> uiFormulas;
    bool selectFirstEntryByDefault = false;

    /// Lists the action `ShowPlayerCraftingQueue`.
    void Describe(Engine::Fields& fields) override;

    /// Null for the player's own queue.
    ICraftingQueueSource* Source() const { return _source.Get(); }
    SyncListCraftingQueueItem* CraftingQueueItems() const { return _followedQueue; }

    void Show(ICraftingQueueSource* source);
    using UIBase::Show;
    void ShowPlayerCraftingQueue() { Show(nullptr); }
    void UpdateData();

    /// A removal moves up every order behind it, and the requests name orders by their place. From the time one is
    /// sent until the queue shows it gone, the orders' buttons send nothing.
    bool IsRemovalUnanswered() const { return _countBeforeRemoval.has_value(); }
    void NoteRemovalSent();
    void ForgetRemoval() { _countBeforeRemoval.reset(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillDialog(UICraftingQueueItem& dialog, UICraftingQueueItem& entry) override;

private:
    void Bind();
    void RegisterSourceEvents();
    void UnregisterSourceEvents();
    void OnCraftingQueueItemsOperation() { UpdateData(); }
    /// The countdown of the first order rewrites the queue every second. While the queue holds the same orders, their
    /// views take the new records in place: a rebuild would close and reopen the chosen order's details, and with
    /// them the amount being typed there. False when the list must be rebuilt.
    bool RefreshInPlace(const std::vector<CraftingQueueItem>& orders);

    Engine::Ref<ICraftingQueueSource> _source;
    SyncListCraftingQueueItem* _followedQueue = nullptr;
    /// The entity whose queue is followed, so that a gone one is not touched.
    Engine::Ref<Engine::Object> _followedOwner;
    /// The length of the queue when a removal was sent, until the queue changes length.
    std::optional<int> _countBeforeRemoval;
};

using UICraftingQueueItemSelectionManager = UISelectionManager<CraftingQueueItem, UICraftingQueueItem>;

} // namespace Fenwyr
