#pragma once

#include "support/game/starter_game.hpp"

namespace Fenwyr {
class BaseSkill;
class HarvestableEntity;
} // namespace Fenwyr

namespace Fenwyr::Testing {

/// `EnterTown` without a controller, which would steer against the test, and so without its screens.
BasePlayerCharacterEntity& BeginAdventure(std::string_view className = "Warrior");

/// Plays this process's character with nothing but the requests that its owner may send. It reads at a person's
/// pace, fights back when it is attacked on foot, and drinks when it is hurt. A step throws when the character dies or
/// gets nowhere.
class Adventurer {
public:
    /// Simulated time since it began.
    float Minutes() const { return _seconds / 60.0f; }
    /// The lowest share of its hit points that the character has had.
    float LowestHpRate() const { return _lowestHpRate; }

    void TakePortalTo(const std::string& mapName);
    /// Waits to be brought there.
    void AwaitArrivalIn(const std::string& mapName);
    void GetOff();

    void TalkTo(std::string_view npc);
    /// The entry of the open dialog's menu that has this English title.
    void Choose(std::string_view title);
    /// An entry by its number, such as `NpcDialog::CONFIRM_MENU_INDEX`.
    void Answer(int menuIndex);
    /// Both take the quest from the open dialog, or from its menu.
    void Accept(std::string_view quest);
    void HandIn(std::string_view quest, int rewardIndex = 0);
    void Buy(std::string_view item, int purchases);

    int Held(std::string_view item) const;
    void Use(std::string_view item);
    void Wield(std::string_view weapon, bool isLeftHand = false);
    void Wear(std::string_view armor);
    void Refine(std::string_view item);
    void RefineWeapon();
    void Raise(std::string_view skill);
    /// Spreads the points evenly over damage, hit points and the class's skills.
    void SpendPoints();

    /// Kills the nearest ones of a kind, and picks up what they drop.
    void Hunt(std::string_view monster, int count = 1);
    void Gather(std::string_view harvestable, std::string_view item, int amount);

private:
    void Pass(float seconds);
    /// Repeats the action, a moment apart, until the goal is reached.
    void Persist(std::string_view what, const std::function<bool()>& isReached, const std::function<void()>& action);
    void WalkTo(Engine::Ref<BaseGameEntity> target, float distance);
    void ReadAnswer();
    void OpenQuest(std::string_view quest);
    int SlotOf(std::string_view item) const;

    bool DefendOrRecover();
    void Recover();
    void Fight(Engine::Ref<BaseMonsterCharacterEntity> monster);
    /// Walks nearer, or else turns to the target and strikes once.
    void CloseInAndStrike(DamageableEntity& target, bool usesSkills);
    bool UseAnySkill(DamageableEntity& target);
    void PickUpDrops();

    float _seconds = 0.0f;
    float _lowestHpRate = 1.0f;
};

} // namespace Fenwyr::Testing
