/*
 * Uses enhancers on the sockets of an equipment record and takes them out again.
 * EnhanceSocketItemAt makes the general checks and gives SocketWork a copy of the record;
 * SocketWork picks the operation by matching the enhancer against the item's random table, and
 * spends it once that operation's own checks pass. The copy is written back only after a spend, so
 * a refusal changes nothing while a failed roll still costs the enhancer. In the socket list 0
 * marks an empty position, and gem sockets start at maxBonus. RemoveEnhancerFromItemAt takes its
 * payment and sets one position back to 0.
 */
#include "gamedata/items/workshop/item_sockets.hpp"

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/items/workshop/materials.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Fenwyr {
namespace {

using enum UITextKeys;

constexpr std::string_view kBrokenStoneCategory = "Broken Stone";
// Counted from zero, so the list needs at least five sockets before this position exists.
constexpr int kFifthBonusPosition = 4;

/// Weapon and armour gems exclude their like, and leave a broken stone when setting them fails.
bool IsBrittle(const ISocketEnhancerItem& gem) {
    return gem.GetSocketEnhancerType() == SocketEnhancerType::Weapon ||
           gem.GetSocketEnhancerType() == SocketEnhancerType::Armor;
}

/// The use of one held enhancer on a copy of an equipment record.
class SocketWork {
public:
    SocketWork(IPlayerCharacterData& character, CharacterItem record, const ItemRandomByWeightTable& table,
               BaseItem& enhancer)
        : _character(character), _record(std::move(record)), _table(table), _enhancer(enhancer),
          _maxSocket(GameAccess::Rule().GetItemMaxSocket(_record)) {
        // The survey is taken once, before the operation runs, and is not refreshed when a socket
        // changes. One SocketWork therefore serves one Run.
        for (int position = 0; position < Count(); ++position) {
            Survey(position);
        }
    }

    /// Gives `UI_LABEL_SUCCESS`, `UI_FAIL` or a refusal; `IsSpent` tells an attempt from a refusal.
    UITextKeys Run(int socketIndex) {
        if (_enhancer.Equals(_table.AddSocket)) {
            return AddSocket();
        }
        if (_enhancer.Equals(_table.ChangeAllBonus)) {
            return ChangeBonuses(false);
        }
        if (_enhancer.Equals(_table.ChangeOneBonus)) {
            return ChangeBonuses(true);
        }
        if (_enhancer.Equals(_table.Add_1_4_Bonus)) {
            return AddEarlyBonus();
        }
        // Whatever matches no entry tested above is treated as a gem; SetGem refuses it if it is
        // not a socket enhancer.
        return _enhancer.Equals(_table.Add_5_Bonus) ? AddFifthBonus() : SetGem(socketIndex);
    }

    bool IsSpent() const { return _isSpent; }
    const CharacterItem& Record() const { return _record; }

private:
    int Count() const { return static_cast<int>(_record.sockets.size()); }
    const CharacterStats& Stats() const { return GetCaches(_character).Stats; }

    // Sorts one position into the counts that the operations test. Only empty positions from
    // maxBonus on count as free gem sockets: with maxBonus 5 and seven sockets of which the last
    // six are empty, that gives 2. An id that resolves to no socket enhancer is neither a bonus
    // nor a gem, yet its position still counts as taken.
    void Survey(int position) {
        const int dataId = _record.sockets[position];
        if (dataId == 0) {
            _freeGemSockets += position >= _table.maxBonus ? 1 : 0;
        } else if (const ISocketEnhancerItem* stone = AsSocketEnhancer(GameAccess::FindItem(dataId))) {
            if (stone->GetSocketEnhancerType() == SocketEnhancerType::Bonus) {
                _bonusPositions.push_back(position);
            } else {
                _gems.push_back(stone);
            }
        }
    }

    /// The first empty position from `start` on, or `Count()`.
    int FirstEmpty(int start) const {
        // The clamp keeps the iterator inside the list when it is shorter than the start: three
        // sockets and a start of 5 search from the end and give 3, which callers read as no empty
        // position.
        const auto from = _record.sockets.begin() + std::clamp(start, 0, Count());
        return static_cast<int>(std::find(from, _record.sockets.end(), 0) - _record.sockets.begin());
    }

    // Each operation calls this after its last refusal and before its roll. From here on the
    // caller writes the record back and reports an attempt, so a refusal returned after this point
    // would still cost the enhancer.
    void Spend() {
        Materials::Spend(_character, {{&_enhancer, 1}}, _record.id);
        _isSpent = true;
    }

    // Shared by adding a socket and setting a gem, so the rule's increase and the character's
    // addSocketChance help both. With 0.5 from the table, 0.1 from the rule and 0.05 from the
    // stats, a roll of 0.6 succeeds and 0.7 fails.
    bool RollSocket(float chance) const {
        return Engine::Random::Value() <= chance + GameAccess::Rule().IncreaseAddSocketChance + Stats().addSocketChance;
    }

    UITextKeys AddSocket() {
        // The limit is compared with the empty gem sockets: with a limit of 2, an item that
        // already has two of them is refused before anything is spent.
        if (_maxSocket <= 0 || _freeGemSockets >= _maxSocket) {
            return UI_ERROR_NO_EMPTY_SOCKET;
        }
        Spend();
        const bool isAdded = RollSocket(_table.addSocketChance);
        if (isAdded) {
            _record.sockets.push_back(0);
        }
        return Logged(isAdded);
    }

    UITextKeys ChangeBonuses(bool changeOne) {
        if (_bonusPositions.empty()) {
            return UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT;
        }
        Spend();
        const auto bonuses = GameAccess::Rule().ChangeBonus(_record, changeOne);
        // Bonus positions were collected in ascending order, and the new bonuses fill them in that
        // order. The loop stops at the shorter list: bonuses at positions 0 and 2 with one new
        // bonus change position 0 and leave 2 as it was.
        for (std::size_t index = 0; index < std::min(bonuses.size(), _bonusPositions.size()); ++index) {
            _record.sockets[_bonusPositions[index]] = bonuses[index]->DataId();
        }
        return changeOne || !bonuses.empty() ? UI_LABEL_SUCCESS : UI_FAIL;
    }

    UITextKeys AddEarlyBonus() {
        // When the table has an Add_5_Bonus item, the last bonus is left to it: with maxBonus 5,
        // this enhancer is refused once four bonuses are present.
        if (_table.Add_5_Bonus && std::ssize(_bonusPositions) >= _table.maxBonus - 1) {
            return UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT;
        }
        return AddBonusAt(FirstEmpty(0), _table.add_1_4_BonusChance);
    }

    UITextKeys AddFifthBonus() {
        if (std::ssize(_bonusPositions) >= _table.maxBonus) {
            return UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT;
        }
        return AddBonusAt(kFifthBonusPosition, _table.add_5_BonusChance);
    }

    // Tries to put a new bonus at one position. A position at or past the end means that no such
    // socket exists, which is also how FirstEmpty reports a full list.
    UITextKeys AddBonusAt(int position, float chance) {
        if (position >= Count()) {
            return UI_ERROR_NO_EMPTY_SOCKET;
        }
        if (_record.sockets[position] != 0) {
            return UI_ERROR_SOCKET_NOT_EMPTY;
        }
        Spend();
        const int bonusId = GameAccess::Rule().AddBonus(_record);
        // A bonus id of 0 fails without a roll, since writing it would only mark the socket empty
        // again. The enhancer is already gone by then, and the record keeps its old sockets.
        if (bonusId == 0 ||
            Engine::Random::Value() >= GameAccess::Rule().IncreaseAddBonusChance + chance + Stats().addBonusChance) {
            return UI_FAIL;
        }
        _record.sockets[position] = bonusId;
        return UI_LABEL_SUCCESS;
    }

    // Only a weapon or armour gem can clash. It does so with a gem already set that shares its
    // category or has another type, while broken stones are passed over. A weapon gem of category
    // A thus fits beside a weapon gem of category B, but not beside a second A or an armour gem.
    bool ClashesWithGems(const ISocketEnhancerItem& gem) const {
        return IsBrittle(gem) && std::ranges::any_of(_gems, [&](const ISocketEnhancerItem* other) {
                   const std::string& category = other->Definition().category;
                   const bool isOfOtherKind = other->GetSocketEnhancerType() != gem.GetSocketEnhancerType();
                   return category != kBrokenStoneCategory && (category == _enhancer.category || isOfOtherKind);
               });
    }

    UITextKeys SetGem(int socketIndex) {
        // Gems are counted wherever they stand in the list, and a stone left by a failure counts
        // too if it is a socket enhancer of a type other than Bonus.
        if (std::ssize(_gems) >= _maxSocket) {
            return UI_ERROR_NO_EMPTY_SOCKET;
        }
        const ISocketEnhancerItem* gem = AsSocketEnhancer(&_enhancer);
        if (!gem || ClashesWithGems(*gem)) {
            return UI_ERROR_CANNOT_ENHANCE_SOCKET;
        }
        // The search for a free gem socket stops at the socket limit, unless the list ends there first.
        const int position = socketIndex >= 0 ? socketIndex : FirstEmpty(_table.maxBonus);
        // With maxBonus 5 and a socket limit of 2, gem positions are 5 and 6 and the limit is 7.
        // If the list has nine sockets and the first empty one is 7, the search gives up with
        // UI_FAIL and nothing spent. A given index skips this test; it counts from the start of
        // the whole list, so the first gem socket is 5.
        const int limit = _table.maxBonus + _maxSocket;
        if (socketIndex < 0 && position >= limit && limit < Count()) {
            return UI_FAIL;
        }
        // The positions before the gem sockets carry the bonuses; a gem set there would hide among them.
        if (position < _table.maxBonus || position >= Count() || _record.sockets[position] != 0) {
            return socketIndex >= 0 ? UI_ERROR_SOCKET_NOT_EMPTY : UI_ERROR_NO_EMPTY_SOCKET;
        }

        Spend();
        const bool isSet = RollSocket(_table.addGemChance);
        if (isSet) {
            _record.sockets[position] = _enhancer.DataId();
        } else if (const BaseItem* brokenStone = GameAccess::Rule().brokenStone; brokenStone && IsBrittle(*gem)) {
            _record.sockets[position] = brokenStone->DataId();
        }
        return Logged(isSet);
    }

    // Runs after the socket list has been changed, so the entry shows the result of the attempt.
    // Adding a socket and setting a gem share the same two action names; the enhancer's title
    // tells them apart.
    UITextKeys Logged(bool isSuccess) const {
        PlayerLog::Write(_character, {
                                         .action = isSuccess ? "ADD_SOCKET_SUCCESS" : "ADD_SOCKET_FAIL",
                                         .name = _record.GetItem()->defaultTitle,
                                         .level = _record.level,
                                         .amount = _record.amount,
                                         .bonus = PlayerLog::JoinSockets(_record.sockets),
                                         .arg1 = _enhancer.defaultTitle,
                                         .arg2 = "Item Id: " + _record.id,
                                     });
        return isSuccess ? UI_LABEL_SUCCESS : UI_FAIL;
    }

    IPlayerCharacterData& _character;
    // Must stay declared before _maxSocket: members are initialized in declaration order, and that
    // one is computed from this copy.
    CharacterItem _record;
    const ItemRandomByWeightTable& _table;
    BaseItem& _enhancer;
    int _maxSocket;
    std::vector<int> _bonusPositions;
    std::vector<const ISocketEnhancerItem*> _gems;
    int _freeGemSockets = 0;
    bool _isSpent = false;
};

} // namespace

// Returns true when the enhancer was used up, even if the roll failed; gameMessage then tells
// success from failure. False means that nothing was spent or written.
bool EnhanceSocketItemAt(IPlayerCharacterData& character, const ItemPlace& place, int enhancerId, int socketIndex,
                         UITextKeys& gameMessage) {
    const CharacterItem& record = place.Record();
    if (IsEmptySlot(record)) {
        return Refuse(gameMessage, UI_ERROR_ITEM_NOT_FOUND);
    }
    const IEquipmentItem* equipment = record.GetEquipmentItem();
    if (!equipment) {
        return Refuse(gameMessage, UI_ERROR_ITEM_NOT_EQUIPMENT);
    }
    BaseItem* enhancer = GameAccess::FindItem(enhancerId);
    if (!enhancer) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_ENHANCE_SOCKET);
    }
    if (!Materials::AreHeld(character, {{enhancer, 1}}, record.id)) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_SOCKET_ENCHANER);
    }
    const ItemRandomByWeightTable* table = equipment->RandomBonus();
    if (!table || table->onylChangeBonusOnCreate) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_ENHANCE_SOCKET);
    }

    // SocketWork takes its own copy of the record, so spending the enhancer from the inventory
    // cannot disturb the sockets it is editing.
    SocketWork work(character, record, *table, *enhancer);
    gameMessage = work.Run(socketIndex);
    if (work.IsSpent()) {
        place.Write(work.Record());
    }
    return work.IsSpent();
}

bool EnhancerRemoval::CanRemove(IPlayerCharacterData& character, UITextKeys& gameMessage) const {
    const bool hasCurrencies = GameAccess::Rule().CurrenciesEnoughToRemoveEnhancer(character);
    return Materials::CanPay(character, hasCurrencies, GameDataHelpers::CombineItems(requireItems), {}, gameMessage);
}

bool EnhancerRemoval::CanRemove(IPlayerCharacterData& character) const {
    UITextKeys ignored = NONE;
    return CanRemove(character, ignored);
}

void EnhancerRemoval::Describe(Engine::Fields& fields) {
    fields.Add("returnEnhancerItem", returnEnhancerItem);
    fields.Add("requireItems", requireItems);
    fields.Add("requireCurrencies", requireCurrencies);
    fields.Add("requireGold", requireGold);
}

// Takes out whatever fills the given socket, bonuses included, because the index runs over the
// whole list. The enhancer is handed back only on request; otherwise it is lost.
bool RemoveEnhancerFromItemAt(IPlayerCharacterData& character, const ItemPlace& place, int socketIndex,
                              bool returnEnhancer, UITextKeys& gameMessage) {
    CharacterItem record = place.Record();
    if (IsEmptySlot(record)) {
        return Refuse(gameMessage, UI_ERROR_ITEM_NOT_FOUND);
    }
    if (socketIndex < 0 || socketIndex >= std::ssize(record.sockets)) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ENHANCER_ITEM_INDEX);
    }
    const int enhancerId = record.sockets[socketIndex];
    if (enhancerId == 0) {
        return Refuse(gameMessage, UI_ERROR_NO_ENHANCER);
    }
    const ItemMap materials = GameDataHelpers::CombineItems(GameAccess::Settings().enhancerRemoval.requireItems);
    if (!Materials::CanPay(character, GameAccess::Rule().CurrenciesEnoughToRemoveEnhancer(character), materials,
                           record.id, gameMessage)) {
        return false;
    }
    // Looked up before anything is taken, so an id without item data ends in a refusal and costs
    // nothing.
    const BaseItem* enhancer = GameAccess::FindItem(enhancerId);
    if (!enhancer) {
        return Refuse(gameMessage, UI_ERROR_INVALID_ITEM_DATA);
    }
    if (returnEnhancer) {
        // Room is tested while the materials are still held, so the space they will free does not
        // count. A full inventory refuses the removal before any payment.
        if (IncreasingItemsWillOverwhelming(character, enhancerId, 1)) {
            return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
        }
        IncreaseItems(character, CharacterItem::Create(enhancerId));
    }

    Materials::Spend(character, materials, record.id);
    // Logged before the socket is cleared, so the joined sockets still include the enhancer being
    // removed.
    PlayerLog::Write(character, {
                                    .action = "REMOVE_ENHANCER",
                                    .name = record.GetItem()->defaultTitle,
                                    .level = record.level,
                                    .amount = record.amount,
                                    .bonus = PlayerLog::JoinSockets(record.sockets),
                                    .arg1 = "Enhancer Item: " + enhancer->defaultTitle,
                                    .arg2 = std::to_string(enhancerId),
                                });
    GameAccess::Rule().DecreaseCurrenciesWhenRemoveEnhancer(character);
    record.sockets[socketIndex] = 0;
    place.Write(record);
    return true;
}

} // namespace Fenwyr
