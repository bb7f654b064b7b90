/*
 * Raises attributes and skills, revives the dead and sets icon, frame and title for the player on
 * the asking connection. Each handler hands a lambda to ServePlayer, which looks the player up and
 * sends the one answer. The lambda changes the character in place and returns the verdict. Costs
 * are taken only after AddAttribute or AddSkill has accepted the raise, so a refused request is
 * charged nothing.
 */
#include "net/server/requests/default_server_character_message_handlers.hpp"

#include "characters/currencies.hpp"
#include "characters/progression.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/server/serving.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

/// Raising a skill that stands above this level is free.
constexpr int kHighestChargedSkillLevel = 15;

// Null stands both for a skill that is not in the list and for an entry whose skill data is not
// found. The pointer leads into the player's own list, so look it up again after anything that may
// change the list.
const CharacterSkill* FindLearntSkill(const IPlayerCharacterData& player, int dataId) {
    const int index = IndexOf(player.Skills(), dataId);
    return index >= 0 && player.Skills()[index].GetSkill() ? &player.Skills()[index] : nullptr;
}

// Subtracts without asking whether the player can pay, so call it only after the raise has been
// accepted. The levelIndex counts from zero: a skill that now stands at level 4 pays the costs
// listed under 3.
void ChargeForSkillLevel(IPlayerCharacterData& player, const BaseSkill& skill, int levelIndex) {
    player.SetSkillPoint(player.SkillPoint() - skill.GetRequireCharacterSkillPoint(levelIndex));
    player.SetGold(player.Gold() - skill.GetRequireCharacterGold(levelIndex));
    player.SetExp(player.Exp() - skill.GetRequireCharacterExp(levelIndex));
    DecreaseCurrencies(player, skill.GetRequireCurrencyAmounts(levelIndex));
    DecreaseItems(player, skill.GetRequireItemAmounts(levelIndex));
}

/// Whether it is unlocked is not asked.
template <typename Response, typename Insignia>
void SetInsignia(const RequestContext& context, const Responder<Response>& result, const Registry<Insignia>& known,
                 int dataId, void (ICharacterData::*set)(int)) {
    // The id must be a key of the registry, or the character keeps what it had. The setter comes
    // as a member pointer, which lets icon, frame and title share this one path.
    ServePlayer(context, result, [&](IPlayerCharacterData& player, Response& response) {
        if (!known.contains(dataId)) {
            return Refused(UITextKeys::UI_ERROR_INVALID_DATA);
        }
        (player.*set)(dataId);
        // Filled in only on success; a refusal goes out with the default id.
        response.dataId = dataId;
        return Done();
    });
}

} // namespace

void DefaultServerCharacterMessageHandlers::HandleRequestIncreaseAttributeAmount(
    const RequestContext& context, const RequestIncreaseAttributeAmountMessage& request,
    const Responder<ResponseIncreaseAttributeAmountMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        if (UITextKeys refusal = UITextKeys::NONE; !AddAttribute(player, refusal, request.dataId)) {
            return Refused(refusal);
        }
        // One point for each accepted request, whichever attribute was raised.
        player.SetStatPoint(player.StatPoint() - 1.0f);
        return Done();
    });
}

void DefaultServerCharacterMessageHandlers::HandleRequestIncreaseSkillLevel(
    const RequestContext& context, const RequestIncreaseSkillLevelMessage& request,
    const Responder<ResponseIncreaseSkillLevelMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        const CharacterSkill* learnt = FindLearntSkill(player, request.dataId);
        // Kept as a plain number because AddSkill may change the entry that the pointer leads to.
        // A skill not yet learnt counts as level 0.
        const int formerLevel = learnt ? learnt->level : 0;
        if (UITextKeys refusal = UITextKeys::NONE; !AddSkill(player, refusal, request.dataId)) {
            return Refused(refusal);
        }
        // A skill that has just become its next stage is gone, and costs nothing.
        learnt = FindLearntSkill(player, request.dataId);
        // The level before the raise decides. From 15 to 16 is still charged, with the costs under
        // index 15; from 16 to 17 is free. A first level, from 0 to 1, pays the costs under index
        // 0.
        if (formerLevel <= kHighestChargedSkillLevel && learnt && learnt->level > 0) {
            ChargeForSkillLevel(player, *learnt->GetSkill(), learnt->level - 1);
        }
        return Done();
    });
}

void DefaultServerCharacterMessageHandlers::HandleRequestRespawn(const RequestContext& context,
                                                                 const RequestRespawnMessage& request,
                                                                 const Responder<ResponseRespawnMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // Exactly zero hit points already count as dead.
        if (player.CurrentHp() > 0) {
            return Refused(UITextKeys::UI_ERROR_NOT_DEAD);
        }
        GameInstance::ServerCharacterHandlers->Respawn(request.option, player);
        return Done();
    });
}

void DefaultServerCharacterMessageHandlers::HandleRequestSetIcon(const RequestContext& context,
                                                                 const RequestSetIconMessage& request,
                                                                 const Responder<ResponseSetIconMessage>& result) {
    SetInsignia(context, result, GameInstance::PlayerIcons, request.dataId, &ICharacterData::SetIconDataId);
}

void DefaultServerCharacterMessageHandlers::HandleRequestSetFrame(const RequestContext& context,
                                                                  const RequestSetFrameMessage& request,
                                                                  const Responder<ResponseSetFrameMessage>& result) {
    SetInsignia(context, result, GameInstance::PlayerFrames, request.dataId, &ICharacterData::SetFrameDataId);
}

void DefaultServerCharacterMessageHandlers::HandleRequestSetTitle(const RequestContext& context,
                                                                  const RequestSetTitleMessage& request,
                                                                  const Responder<ResponseSetTitleMessage>& result) {
    SetInsignia(context, result, GameInstance::PlayerTitles, request.dataId, &ICharacterData::SetTitleDataId);
}

} // namespace Fenwyr
