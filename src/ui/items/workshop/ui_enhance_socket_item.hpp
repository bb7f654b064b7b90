#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/replication/messaging/request.hpp"
#include "gamedata/items/item_enums.hpp"
#include "ui/items/workshop/ui_base_owning_character_item.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class IEquipmentItem;
struct ItemListFilter;
struct ResponseEnhanceSocketItemMessage;
struct ResponseRemoveEnhancerFromItemMessage;
using IndexedItems = std::vector<std::pair<int, CharacterItem>>;
class UICharacterItems;
class UINonEquipItems;

/// Which positions of an item's sockets a window lists: the bonus positions come first, the stone sockets after them.
FENWYR_ENUM(SocketPositions, int, All, StoneSockets, BonusSlots);

/// Puts socket enhancers into an equipment item and takes them out again; also serves for its bonuses.
class UIEnhanceSocketItem final : public UIBaseOwningCharacterItem {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    UILocaleKeySetting formatKeySimpleRequireGold = UIFormatKeys::UI_FORMAT_SIMPLE;
    /// The player's enhancers that fit the item.
    Engine::Ref<UINonEquipItems> uiSocketEnhancerItems;
    /// Stands in for that list's own empty note while the player carries enhancers but none of them fits the item,
    /// and says which fit it instead.
    TextRef uiTextNoFittingEnhancer;
    /// One entry for each socket, empty ones too.
    Engine::Ref<UICharacterItems> uiAppliedSocketEnhancerItems;
    /// The socket window lists the stone sockets and the bonus window the bonus positions.
    SocketPositions listedPositions = SocketPositions::All;
    /// What removing an enhancer costs.
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    TextRef uiTextRequireGold;
    TextRef uiTextSimpleRequireGold;

    /// Lists the actions `OnClickEnhanceSocket` and `OnClickRemoveEnhancer`.
    void Describe(Engine::Fields& fields) override;

    IEquipmentItem* EquipmentItem() const;
    /// -1 when no socket is selected.
    int SelectedSocketIndex() const;
    std::optional<SocketEnhancerType> SelectedSocketEnhancerType() const;
    /// 0 when no enhancer is selected.
    int SelectedEnhancerId() const;
    bool IsBusy() const { return _busy; }

    void OnUpdateCharacterItems() override;
    void UpdateAppliedSocketEnhancerItems();
    void UpdateSocketEnhancerItems();
    void OnClickEnhanceSocket();
    void OnClickRemoveEnhancer();
    /// Both rebuild the lists and tell a refusal; a setting whose chance failed is told too.
    void ResponseEnhanceSocketItem(const ResponseContext& context, AckResponseCode responseCode,
                                   const ResponseEnhanceSocketItemMessage& response);
    void ResponseRemoveEnhancerFromItem(const ResponseContext& context, AckResponseCode responseCode,
                                        const ResponseRemoveEnhancerFromItemMessage& response);
    /// Lists every socket at its place, whatever the list's filters say.
    static IndexedItems GetFilteredAppliedSocketEnhancerItems(std::span<const CharacterItem> records,
                                                              const ItemListFilter& filter);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnReset() override {
        _busy = false;
        _listedItemId.clear();
    }

private:
    /// Rebuilds the lists from the item as it is now. A refusal is told; whether a stone took, the sockets show.
    void Answered(UITextKeys message);
    /// What an answer says. The host refuses a player whose items are busy, who is moving to another map or trading,
    /// without a word: he is told to try again in a moment, or that he is trading.
    UITextKeys RefusalOf(AckResponseCode responseCode, UITextKeys message) const;
    void OnSocketSelectionChanged() { UpdateSocketEnhancerItems(); }
    /// A weapon or armour socket takes no stone of the item's own category, nor one of another kind.
    bool ClashesWithSocketedStones(const CharacterItem& record) const;
    /// Whether the last request of this window, or any item request, still awaits its answer.
    bool IsWaitingForAnswer() const;
    /// Why a press of the set button sends nothing; none when it sends the request.
    std::optional<UITextKeys> EnhancingRefusal(const CharacterItem& record) const;
    /// Why a press of the take-out button sends nothing; none when it sends the request.
    std::optional<UITextKeys> RemovalRefusal() const;
    /// Whether the player carries socket enhancers of which none fits the item.
    bool CarriesOnlyUnfittingEnhancers() const;
    /// What the enhancer list says while it lists nothing although enhancers are carried: which of them would fit.
    std::string NoFittingEnhancerText() const;
    /// Lets the enhancer list show the right one of its two empty notes.
    void ShowWhyNoEnhancerIsListed();

    bool _busy = false;
    /// The item whose sockets the list shows.
    std::string _listedItemId;
    /// The enhancer list's own note for an empty list, while the other stands in for it.
    NodeRef _plainEmptyObject;
};

} // namespace Fenwyr
