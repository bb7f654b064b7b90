/*
 * Raises and resets a character's attributes and skills, directly in its record. An operation
 * first runs its checks, then takes the item if one is used, and only then changes anything else.
 * Raising a skill may be a matter of chance: PrepareReading works out the odds and the wait,
 * RollReading decides, RaiseSkill or the book count records a success, and EndReading closes the
 * attempt either way. The private ints and floats carry the book count and last reading time
 * between calls.
 */
#include "characters/progression.hpp"

#include "characters/currencies.hpp"
#include "characters/player_data.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

using enum UITextKeys;

constexpr int kSecondsInDay = 86400;
constexpr float kBookChanceRate = 2.0f;
constexpr float kDoubleReadingChanceRate = 2.5f;
/// A failed reading pays this fraction of the reward.
constexpr int kConsolationDivisor = 10;
/// Skills with this prefix need as many books as they have levels; with one of the others, one book for each level.
constexpr std::string_view kMasterPrefix = "M";
constexpr std::string_view kLaterPrefixes[] = {"G", "P"};

/// True also when no item is used.
bool TakeItem(IPlayerCharacterData& character, int itemIndex) {
    // A negative index stands for no item, so there is nothing to take and nothing that can fail.
    if (itemIndex < 0) {
        return true;
    }
    if (!DecreaseItemsByIndex(character, itemIndex, 1, false)) {
        return false;
    }
    FillEmptySlots(character);
    return true;
}

/// Goes by the skills' definitions; entries without one stay.
template <typename Test>
void RemoveSkills(IPlayerCharacterData& character, Test shouldRemove) {
    IList<CharacterSkill>& skills = character.Skills();
    // Runs backwards so that a removal shifts only entries already visited.
    for (int index = skills.Count() - 1; index >= 0; --index) {
        const BaseSkill* skill = skills[index].GetSkill();
        if (skill && shouldRemove(*skill)) {
            skills.RemoveAt(index);
        }
    }
}

void SetSkillLevel(IPlayerCharacterData& character, const BaseSkill& skill, int level) {
    // An entry is replaced whole, so a skill never gets a second entry.
    if (const int index = IndexOfSkill(character, skill.DataId()); index >= 0) {
        character.Skills().Set(index, CharacterSkill::Create(skill, level));
    } else {
        character.Skills().Add(CharacterSkill::Create(skill, level));
    }
}

/// The private int that counts the successful readings until the skill's next level.
int BooksLeftKey(const BaseSkill& skill) {
    // Negated as unsigned, because negating the lowest int would overflow. Id 1234 gives key
    // -1234, apart from values stored under the id itself.
    return static_cast<int>(0U - static_cast<unsigned>(skill.DataId()));
}

void SetBooksLeft(IPlayerCharacterData& character, const BaseSkill& skill, int count) {
    SetPrivateInt32(character, BooksLeftKey(skill), count);
}

bool HasLaterPrefix(const BaseSkill& skill) {
    return std::ranges::find(kLaterPrefixes, skill.skillPrefix) != std::end(kLaterPrefixes);
}

/// How a character's next reading of a skill stands. For an ordinary skill it always succeeds.
struct Reading {
    float chance = 1.0f;
    // At 1 or less the next success raises the skill; at 2 or more it only lowers the count.
    int booksLeft = 1;
    bool isAllowed = true;
};

// With a base chance of 0.25 the chance is 0.5, and the wait is 86400 - 21600 = 64800 seconds, or
// 18 hours. The better the base chance, the shorter the wait.
Reading PrepareReading(const IPlayerCharacterData& character, const BaseSkill& skill) {
    if (skill.baseChance == 1.0f) {
        return {};
    }
    Reading reading{skill.baseChance * kBookChanceRate, GetPrivateInt32(character, BooksLeftKey(skill))};
    const double lastTime = GetPrivateFloat32(character, skill.DataId());
    const double wait = kSecondsInDay - std::trunc(skill.baseChance * kSecondsInDay);
    // Decided before the aids raise the chance, so only a base chance of 0.5 or more does away
    // with the wait by itself. A last time of 0 means the skill was never read.
    reading.isAllowed =
        reading.chance >= 1.0f || lastTime == 0.0 || static_cast<double>(ServerSeconds()) - lastTime > wait;
    for (const CharacterSkill& learnt : character.Skills()) {
        if (const BaseSkill* aid = learnt.GetSkill()) {
            // Aids multiply: one turns a chance of 0.2 into 0.5. They help with the odds only,
            // while a scroll lifts the wait and leaves the odds alone.
            reading.chance *= aid->doubleReadingChance ? kDoubleReadingChanceRate : 1.0f;
            reading.isAllowed |= aid->exorcismScroll;
        }
    }
    return reading;
}

bool RollReading(const IPlayerCharacterData& character, const Reading& reading) {
    // Below 1, so that a certain reading never fails.
    const float roll = std::min(Engine::Random::Value(), std::nextafter(1.0f, 0.0f));
    // The bonuses are added after the aids have multiplied, so they are not scaled: 0.5 with
    // bonuses of 0.05 and 0.1 succeeds on rolls below 0.65.
    return roll < reading.chance + GetCaches(character).Stats.readingChance + GameAccess::Rule().IncreaseReadingChance;
}

// Replaces a finished skill by its next one. The caller must have checked that `nextSkill` is set.
void AdvanceToNextSkill(IPlayerCharacterData& character, const BaseSkill& skill) {
    const BaseSkill& next = *skill.nextSkill;
    // Leaves the finished skill in place if it cannot be reset.
    ResetSkill(character, skill.DataId());
    if (next.skillPrefix == kMasterPrefix) {
        character.SetSkillPoint(character.SkillPoint() - 1.0f);
    }
    SetBooksLeft(character, next, 1);
    // A next skill that is already learnt keeps its level instead of falling back to 1.
    SetSkillLevel(character, next, std::max(1, LearntSkillLevel(character, next.DataId())));
    // Quests are advanced only when the record belongs to a player entity.
    if (BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character)) {
        CompleteAutoAcceptQuests(*player, [&next](const QuestTask& task) {
            return task.taskType == QuestTaskType::IncreaseSkill && next.Equals(task.increaseSkill.skill);
        });
    }
}

void RaiseSkill(IPlayerCharacterData& character, const BaseSkill& skill, int newLevel) {
    if (skill.baseChance < 1.0f) {
        // Clears the old count first; the branches below may then write a new one.
        SetBooksLeft(character, skill, 0);
    }
    SetSkillLevel(character, skill, newLevel);
    if (newLevel == skill.maxLevel && skill.nextSkill) {
        AdvanceToNextSkill(character, skill);
    } else if (skill.skillPrefix == kMasterPrefix) {
        // At level 4 the count becomes 4: three successes bring it down to 1 and the fourth raises
        // the skill to 5.
        SetBooksLeft(character, skill, newLevel);
    } else if (HasLaterPrefix(skill)) {
        SetBooksLeft(character, skill, 1);
    }
}

/// Uses the aids up and starts the wait.
void EndReading(IPlayerCharacterData& character, const BaseSkill& skill) {
    // Runs after failed readings too, so a failure also costs the aids and starts the wait.
    if (skill.baseChance < 1.0f || skill.skillPrefix == kMasterPrefix || HasLaterPrefix(skill)) {
        RemoveSkills(character, [](const BaseSkill& aid) { return aid.doubleReadingChance || aid.exorcismScroll; });
        // Stored under the skill just read, so a next skill taken up by the same reading has its
        // own wait untouched.
        SetPrivateFloat32(character, skill.DataId(), static_cast<float>(ServerSeconds()));
    }
}

} // namespace

inline namespace PlayerCharacterDataExtensions {

bool AddAttribute(IPlayerCharacterData& characterData, UITextKeys& gameMessage, int dataId, int amount, int itemIndex) {
    const Attribute* attribute = GameInstance::Attributes.ValueOr(dataId);
    if (!attribute) {
        gameMessage = UI_ERROR_INVALID_ATTRIBUTE_DATA;
        return false;
    }
    IList<CharacterAttribute>& attributes = characterData.Attributes();
    const int index = IndexOf(attributes, dataId);
    // The check is made against the amount just before the last point. Adding 3 to a stored 5 with
    // 2 from the class checks 2 + 2 + 5 = 9. The sum is 64-bit and saturated afterwards, so large
    // amounts cannot wrap.
    std::int64_t beforeLastPoint = std::int64_t{amount} - 1;
    if (index >= 0) {
        const BaseCharacter* characterClass = GetDatabase(characterData);
        beforeLastPoint += characterClass ? Math::ToInt(characterClass->GetCharacterAttributes(1).Get(attribute)) : 0;
        beforeLastPoint += attributes[index].amount;
    }
    // The item is taken last, so a refused increase does not use it up.
    if (!attribute->CanIncreaseAmount(&characterData, Math::SaturateToInt(beforeLastPoint), gameMessage,
                                      itemIndex < 0) ||
        !TakeItem(characterData, itemIndex)) {
        return false;
    }
    if (index >= 0) {
        // Stores only the added amount; the class's share counted in the check is left out.
        attributes.Set(index, {dataId, GenericUtils::Increase(attributes[index].amount, amount)});
    } else {
        attributes.Add({dataId, amount});
    }
    return true;
}

bool ResetAttributes(IPlayerCharacterData& characterData, int itemIndex) {
    if (!TakeItem(characterData, itemIndex)) {
        return false;
    }
    IList<CharacterAttribute>& attributes = characterData.Attributes();
    std::int64_t refund = 0;
    for (int index = attributes.Count() - 1; index >= 0; --index) {
        const Attribute* attribute = attributes[index].GetAttribute();
        // Entries whose definition is gone are refunded and removed too, unlike skills without a
        // definition, which RemoveSkills keeps.
        if (!attribute || !attribute->cannotReset) {
            refund += attributes[index].amount;
            attributes.RemoveAt(index);
        }
    }
    // Gives back one stat point for each removed point: entries of 5 and 3 return 8.
    characterData.SetStatPoint(characterData.StatPoint() + static_cast<float>(refund));
    return true;
}

// True means that the attempt took place, not that the skill rose; `gameMessageType` tells success
// from failure. Refusals return false after telling the player why.
bool AddSkill(IPlayerCharacterData& characterData, UITextKeys& gameMessageType, int dataId, int level, int itemIndex) {
    const auto refuse = [&](UITextKeys reason) {
        gameMessageType = reason;
        GameAccess::Tell(characterData, reason);
        return false;
    };
    const BaseSkill* skill = GameInstance::Skills.ValueOr(dataId);
    if (!skill) {
        return refuse(UI_ERROR_INVALID_SKILL_DATA);
    }
    // Taken before anything changes, since it depends on the aids that EndReading uses up.
    const Reading reading = PrepareReading(characterData, *skill);
    if (!reading.isAllowed) {
        return refuse(UI_ERROR_SKILL_IS_COOLING_DOWN);
    }
    const int newLevel = GenericUtils::Increase(LearntSkillLevel(characterData, skill->DataId()), level);
    const bool paysWithPoints = itemIndex < 0;
    // Passes the level before the last one gained: going from 3 to 4 checks level 3. An item
    // stands in for the points, so both point flags are off when one is used.
    if (!skill->CanLevelUp(&characterData, newLevel - 1, gameMessageType, paysWithPoints, paysWithPoints)) {
        return refuse(gameMessageType);
    }
    if (!TakeItem(characterData, itemIndex)) {
        return refuse(UI_ERROR_NOT_ENOUGH_ITEMS);
    }

    const bool hasSucceeded = RollReading(characterData, reading);
    gameMessageType = hasSucceeded ? UI_LABEL_SUCCESS : UI_FAIL;
    // A book that is read in vain is gone all the same, which its reader is told.
    GameAccess::Tell(characterData, !hasSucceeded && itemIndex >= 0 ? UI_LABEL_READING_FAILED : gameMessageType);
    // Each attempt pays, including a success that only lowers the book count. A reward of 100 pays
    // 10 on failure.
    if (skill->baseChance < 1.0f) {
        const auto [currency, reward] = skill->levelUpReward;
        IncreaseCurrency(characterData, currency, hasSucceeded ? reward : reward / kConsolationDivisor);
    }
    // This success is one of several that are needed, so the level stays as it is.
    if (hasSucceeded && reading.booksLeft >= 2) {
        SetBooksLeft(characterData, *skill, reading.booksLeft - 1);
    } else if (hasSucceeded) {
        RaiseSkill(characterData, *skill, newLevel);
    }
    EndReading(characterData, *skill);
    return true;
}

// Returns no skill points, and does nothing for a skill that is not learnt or cannot be reset.
void ResetSkill(IPlayerCharacterData& characterData, int skillId) {
    RemoveSkills(characterData,
                 [skillId](const BaseSkill& skill) { return !skill.cannotReset && skill.DataId() == skillId; });
}

bool ResetSkills(IPlayerCharacterData& characterData, int itemIndex) {
    if (!TakeItem(characterData, itemIndex)) {
        return false;
    }
    RemoveSkills(characterData, [](const BaseSkill& skill) { return !skill.cannotReset; });
    // Sets the points rather than adding a refund: a level 30 character ends up with 30, whatever
    // it had or spent before.
    characterData.SetSkillPoint(static_cast<float>(characterData.Level()));
    return true;
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
