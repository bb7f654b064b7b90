/*
 * Plays the starter game as a person would, by sending the character's own requests and then
 * letting game time run on through Pass. Anything that may take several tries goes through
 * Persist, which repeats an action until its condition holds or patience runs out. Walking breaks
 * off to fight attackers, and fighting and gathering share one step that closes in and strikes.
 * Choosing, accepting, handing in and buying all work on the open dialog, so TalkTo has to come
 * first. Failures that are noticed, death among them, end in an exception that names the
 * character's level and place.
 */
#include "adventurer.hpp"

#include "characters/player_character.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/frame.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/area_skills.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/protocol/character_messages.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

namespace Fenwyr::Testing {

using namespace Engine;

namespace {

/// Longer than a drawn frame, so that a quarter of an hour passes quickly.
constexpr float kStepSeconds = 0.05f;
// The pause after each try in Persist, about three steps of the game.
constexpr float kReactionSeconds = 0.15f;
/// Long enough for any request to be answered.
constexpr float kAnswerSeconds = 0.3f;
/// What a person needs to find something in a panel and click it, and the letters that a person reads in a second.
constexpr float kPanelSeconds = 4.0f;
constexpr float kReadingSpeed = 15.0f;
// Counted in game time for one whole Persist, including fights and waits nested inside its action.
constexpr float kPatienceSeconds = 240.0f;
constexpr float kTalkDistance = 2.5f;
// Half of this, 12.5, is how near the hunter comes to its prey before fighting and how near an
// attacker must be to be fought, so loot from such fights should lie within the full distance.
constexpr float kLootDistance = 25.0f;
// A share of full health, which decides on healing potions and on the character's own targeted
// support skills alike.
constexpr float kDrinkBelowRate = 0.55f;

// Always throws, so callers need no return after it. It reads Me(), so a character must be in the
// world.
[[noreturn]] void GiveUp(std::string_view reason) {
    const Vector3 place = Me().Position();
    throw std::runtime_error(fmt::format("{} (level {}, at {:.0f}, {:.0f} in {})", reason, Me().Level(), place.x,
                                         place.z, Scenes::ActiveName()));
}

// Height is left out, so something on a ledge straight above counts as reached.
float DistanceTo(const BaseGameEntity& entity) {
    return Math::Length(Math::Flattened(entity.Position() - Me().Position()));
}

// Gives null when nothing spawned passes the test; on a tie the first one found stays.
template <typename T, typename Test>
T* Nearest(Test isWanted) {
    T* nearest = nullptr;
    for (T* entity : Scenes::FindAll<T>()) {
        if (entity->IsSpawned() && isWanted(*entity) && (!nearest || DistanceTo(*entity) < DistanceTo(*nearest))) {
            nearest = entity;
        }
    }
    return nearest;
}

// Looks up the dialog afresh on each call, since every answer may open another or close it. One of
// a different type counts as none.
const NpcDialog& OpenDialog() {
    const auto* dialog = dynamic_cast<const NpcDialog*>(Me().NpcAction().CurrentDialog());
    if (!dialog) {
        GiveUp("No dialog is open");
    }
    return *dialog;
}

// Null as long as the character has not taken the quest, which Accept uses to tell whether it was
// given.
const CharacterQuest* RecordOf(std::string_view quest) {
    return GameInstance::Quests.ValueOr(IdOf(quest))->FindRecord(Me());
}

/// Attacks, and the buffs and summons that are not running yet.
bool IsWorthUsing(const BaseSkill& skill) {
    // Checked first, so a skill that summons is judged by its summon alone, even if it also
    // attacks or buffs.
    if (skill.TryGetSummon()) {
        return IndexOfSummon(Me(), SummonType::Skill) < 0;
    }
    if (const Buff* buff = skill.TryGetBuff(); buff && !skill.RequiredTarget()) {
        return IndexOfBuff(Me(), BuffType::SkillBuff, skill.DataId()) < 0;
    }
    // A targeted skill that is no attack waits until health is below 55%; UseAnySkill then aims it
    // at the character.
    return skill.IsAttack() || (skill.RequiredTarget() && Me().HpRate() < kDrinkBelowRate);
}

} // namespace

// The seed is set before anything starts, so that the same rolls recur on each run. The controller
// prefab is cleared before the character enters, which leaves its steering to the test.
BasePlayerCharacterEntity& BeginAdventure(std::string_view className) {
    Random::Seed(1);
    StartStarterGame();
    GameInstance::Singleton()->defaultControllerPrefab = nullptr;
    return PlayAlone(NewDeckhand(className));
}

// Runs whole steps, so it can overshoot by part of one: from zero, 0.12 seconds take three steps
// and end at 0.15.
void Adventurer::Pass(float seconds) {
    for (const float end = _seconds + seconds; _seconds < end; _seconds += kStepSeconds) {
        Frame::Step(kStepSeconds);
    }
    // There may be no own character, for instance between maps. Health is looked at once per call,
    // after the steps, and a death ends whichever action was waiting.
    if (const BasePlayerCharacterEntity* player = Network().OwnCharacterEntity()) {
        _lowestHpRate = std::min(_lowestHpRate, player->HpRate());
        if (player->IsDead()) {
            GiveUp("Died");
        }
    }
}

// The condition is tested before the first try, so a goal already met costs no time and sends no
// request. Each try is followed by a short pause in which its effect can show.
void Adventurer::Persist(std::string_view what, const std::function<bool()>& isReached,
                         const std::function<void()>& action) {
    const float deadline = _seconds + kPatienceSeconds;
    while (!isReached()) {
        if (_seconds > deadline) {
            GiveUp(fmt::format("Could not {}", what));
        }
        action();
        Pass(kReactionSeconds);
    }
}

// Also ends when the target has gone, so returning does not prove that it was reached. The target
// must exist at the call, as its name is read first.
void Adventurer::WalkTo(Ref<BaseGameEntity> target, float distance) {
    Persist(
        "reach " + target->GetNode().name,
        [&] { return !target || !target->IsSpawned() || DistanceTo(*target) <= distance; },
        [&] {
            // After a fight no walking order is given in this round: the target may have vanished
            // meanwhile, and the condition has to look again first. Otherwise the order is renewed
            // each time, to follow a moving target.
            if (!DefendOrRecover()) {
                Me().PointClickMovement(target->Position());
            }
        });
    // The walk was ordered to the target's own position, so it would go on past the wanted
    // distance.
    Me().StopMove();
}

// The current map must have a portal to the named one. WalkTo brings the character near and fends
// off attackers; the last click leads into the portal itself, where WalkTo would have stopped
// short.
void Adventurer::TakePortalTo(const std::string& mapName) {
    const Ref<WarpPortalEntity> portal =
        Nearest<WarpPortalEntity>([&](const WarpPortalEntity& gate) { return gate.warpToMapInfo->Id() == mapName; });
    WalkTo(*portal, kTalkDistance);
    Me().PointClickMovement(portal->Position());
    AwaitArrivalIn(mapName);
}

void Adventurer::AwaitArrivalIn(const std::string& mapName) {
    // The empty action makes this a plain wait with a time limit.
    Persist("get to " + mapName, [&] { return BaseGameNetworkManager::CurrentMapInfo()->Id() == mapName; }, [] {});
    ArriveIn(mapName);
}

void Adventurer::GetOff() {
    Persist("get off", [] { return !Me().PassengingVehicleEntity(); }, [] { Me().CallCmdExitVehicle(); });
}

void Adventurer::TalkTo(std::string_view npc) {
    WalkTo(NpcNamed(npc), kTalkDistance);
    Me().NpcAction().CallCmdNpcActivate(NpcNamed(npc).GetObjectId());
    ReadAnswer();
}

void Adventurer::Choose(std::string_view title) {
    const std::vector<NpcDialogMenu>& menus = OpenDialog().menus;
    const auto menu = std::ranges::find(menus, title, &NpcDialogMenu::title);
    // The end is ruled out before the entry is read. A menu whose conditions the character fails
    // counts as not offered.
    if (menu == menus.end() || !Finish(menu->IsPassConditions(Me()))) {
        GiveUp(fmt::format("\"{}\" does not offer \"{}\"", OpenDialog().name, title));
    }
    // The index counts all entries of the dialog, also those not offered: the third one is 2 even
    // if the second is hidden.
    Answer(static_cast<int>(menu - menus.begin()));
}

void Adventurer::Answer(int menuIndex) {
    Me().NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(menuIndex));
    ReadAnswer();
}

void Adventurer::ReadAnswer() {
    Pass(kAnswerSeconds);
    if (const BaseNpcDialog* dialog = Me().NpcAction().CurrentDialog()) {
        // A text of 150 characters holds the game for 10 seconds.
        Pass(static_cast<float>(dialog->Description().size()) / kReadingSpeed);
    }
}

// The quest may already be open after talking. Otherwise it is reached through a menu that bears
// the quest's id as its title.
void Adventurer::OpenQuest(std::string_view quest) {
    if (!OpenDialog().quest || OpenDialog().quest->Id() != quest) {
        Choose(quest);
    }
}

void Adventurer::Accept(std::string_view quest) {
    OpenQuest(quest);
    Answer(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
    if (!RecordOf(quest)) {
        GiveUp(fmt::format("Was not given {}", quest));
    }
}

void Adventurer::HandIn(std::string_view quest, int rewardIndex) {
    OpenQuest(quest);
    // Read before answering, because the answer can replace or close the dialog that holds the
    // quest.
    const bool offersChoice = !OpenDialog().quest->selectableRewardItems.empty();
    Answer(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
    if (offersChoice) {
        Me().NpcAction().CallCmdSelectQuestRewardItem(static_cast<std::uint8_t>(rewardIndex));
        ReadAnswer();
    }
    if (!RecordOf(quest) || !RecordOf(quest)->isComplete) {
        GiveUp(fmt::format("Could not hand in {}", quest));
    }
}

// The item must be among the goods of the open dialog. Success is not checked here; Held tells the
// caller what arrived.
void Adventurer::Buy(std::string_view item, int purchases) {
    const std::vector<NpcSellItem>& goods = OpenDialog().sellItems;
    const auto good = std::ranges::find(goods, item, [](const NpcSellItem& entry) { return entry.item->Id(); });
    Me().NpcAction().CallCmdBuyNpcItem(static_cast<int>(good - goods.begin()), purchases);
    Pass(kPanelSeconds);
}

// Equipped things do not count, so a weapon leaves this number once it is in hand.
int Adventurer::Held(std::string_view item) const {
    return CountNonEquipItems(Me(), IdOf(item));
}

int Adventurer::SlotOf(std::string_view item) const {
    if (Held(item) == 0) {
        GiveUp(fmt::format("Has no {}", item));
    }
    return IndexOfNonEquipItem(Me(), IdOf(item));
}

void Adventurer::Use(std::string_view item) {
    Me().CallCmdUseItem(SlotOf(item));
    Pass(kPanelSeconds);
}

void Adventurer::Wield(std::string_view weapon, bool isLeftHand) {
    const auto isInHand = [&] {
        const EquipWeapons hands = Me().GetEquipWeapons();
        return (isLeftHand ? hands.leftHand : hands.rightHand).dataId == IdOf(weapon);
    };
    // The hand is checked before SlotOf runs, so a weapon already wielded passes although the bag
    // no longer holds it.
    Persist(fmt::format("wield {}", weapon), isInHand, [&] {
        GameInstance::ClientInventoryHandlers->RequestEquipWeapon({SlotOf(weapon), 0, isLeftHand}, {});
        Pass(kPanelSeconds);
    });
}

// Asks once and does not check the outcome, unlike Wield.
void Adventurer::Wear(std::string_view armor) {
    GameInstance::ClientInventoryHandlers->RequestEquipArmor({SlotOf(armor), 0}, {});
    Pass(kPanelSeconds);
}

void Adventurer::Refine(std::string_view item) {
    GameInstance::ClientInventoryHandlers->RequestRefineItem({InventoryType::NonEquipItems, SlotOf(item), {}}, {});
    Pass(kPanelSeconds);
}

// A wielded weapon has no slot in the bag for SlotOf to find, so the right hand is named instead.
void Adventurer::RefineWeapon() {
    GameInstance::ClientInventoryHandlers->RequestRefineItem({InventoryType::EquipWeaponRight, 0, {}}, {});
    Pass(kPanelSeconds);
}

void Adventurer::Raise(std::string_view skill) {
    GameInstance::ClientCharacterHandlers->RequestIncreaseSkillLevel({IdOf(skill)}, {});
    Pass(kReactionSeconds);
}

void Adventurer::SpendPoints() {
    // Odd counts go to Heft and even ones to Ballast: five points give three and two. The total is
    // read once, since no time passes between the requests for an answer to change it.
    for (int point = static_cast<int>(Me().StatPoint()); point > 0; --point) {
        GameInstance::ClientCharacterHandlers->RequestIncreaseAttributeAmount({IdOf(point % 2 ? "Heft" : "Ballast")},
                                                                              {});
    }
    Pass(2 * kPanelSeconds);
    // A skill that the character is still too low for is refused, and keeps its point for later.
    const std::vector<SkillLevel>& skills = GameInstance::PlayerCharacters.ValueOr(Me().DataId())->skillLevels;
    // Each round offers every active skill one level, which spreads the points: four points on
    // three skills give three levels, then one. Counting rounds from the starting points ends the
    // loop even when all are refused.
    for (int round = static_cast<int>(Me().SkillPoint()); round > 0; --round) {
        for (const auto& [skill, level] : skills) {
            if (skill->IsActive() && Me().SkillPoint() >= 1) {
                Raise(skill->Id());
            }
        }
    }
}

void Adventurer::Hunt(std::string_view monster, int count) {
    const auto isPrey = [monster](const BaseMonsterCharacterEntity& entity) {
        return !entity.IsDead() && entity.characterDatabase->Id() == monster;
    };
    for (; count > 0; --count) {
        // With none alive nearby, this waits for one to spawn.
        Persist(fmt::format("find {}", monster), [&] { return Nearest<BaseMonsterCharacterEntity>(isPrey); }, [] {});
        const Ref<BaseMonsterCharacterEntity> prey = Nearest<BaseMonsterCharacterEntity>(isPrey);
        WalkTo(*prey, kLootDistance / 2);
        Fight(prey);
        // Prey with a map to warp to ends the whole hunt, without looting and whatever is left of
        // the count. The entity may be gone by now, hence the first check.
        if (prey && prey->warpMap) {
            return;
        }
        PickUpDrops();
    }
}

// The amount is the total in the bag, not what is added, so three of five already held leave two
// to gather. With no live source it waits for one; attackers are not answered meanwhile.
void Adventurer::Gather(std::string_view harvestable, std::string_view item, int amount) {
    const auto isSource = [harvestable](const HarvestableEntity& entity) {
        return !entity.IsDead() && entity.harvestable->Id() == harvestable;
    };
    Persist(
        fmt::format("gather {}", item), [&] { return Held(item) >= amount; },
        [&] {
            if (HarvestableEntity* source = Nearest<HarvestableEntity>(isSource)) {
                CloseInAndStrike(*source, false);
            }
        });
}

// True only after a fight; drinking alone gives false, so the walk goes on. Riders and characters
// in a safe area do not fight back.
bool Adventurer::DefendOrRecover() {
    Recover();
    auto* attacker = Nearest<BaseMonsterCharacterEntity>([](const BaseMonsterCharacterEntity& monster) {
        return !monster.IsDead() && monster.GetTargetEntity() == &Me() && DistanceTo(monster) < kLootDistance / 2;
    });
    if (!attacker || Me().PassengingVehicleEntity() || Me().IsInSafeArea()) {
        return false;
    }
    Fight(attacker);
    return true;
}

void Adventurer::Recover() {
    // With 200 at most, mana counts as lacking below 40.
    const bool lacksMana = static_cast<float>(Me().CurrentMp()) < static_cast<float>(Me().MaxMp()) * 0.2f;
    for (const auto& [potion, isNeeded] :
         {std::pair("Kelp Broth", Me().HpRate() < kDrinkBelowRate),
          std::pair("Sun Elixir", Me().HpRate() < kDrinkBelowRate), std::pair("Rain Flask", lacksMana)}) {
        // A potion still cooling down is skipped. Broth and elixir are judged separately, so one
        // call may drink both.
        if (isNeeded && Held(potion) > 0 && IndexOfSkillUsage(Me(), SkillUsageType::UsableItem, IdOf(potion)) < 0) {
            Me().CallCmdUseItem(SlotOf(potion));
        }
    }
}

void Adventurer::Fight(Ref<BaseMonsterCharacterEntity> monster) {
    Persist(
        "kill " + monster->EntityTitle(), [&] { return !monster || !monster->IsSpawned() || monster->IsDead(); },
        [&] {
            Recover();
            CloseInAndStrike(*monster, true);
        });
}

// One step of an attack, repeated by Fight and Gather: it either walks closer or strikes, never
// both.
void Adventurer::CloseInAndStrike(DamageableEntity& target, bool usesSkills) {
    BasePlayerCharacterEntity& me = Me();
    me.SetTargetEntity(&target);
    // Stops well inside the weapon's reach, so that a target that shifts a little can still be
    // hit: a reach of 10 becomes 7.
    if (!me.IsGameEntityInDistance(&target, me.GetAttackDistance(false) * 0.8f - 1.0f)) {
        me.PointClickMovement(target.Position());
        return;
    }
    me.StopMove();
    me.SetLookRotation(Math::LookRotation(Math::Flattened(target.Position() - me.Position())));
    bool isLeftHand = false;
    // Set before any skill is tried, because UseAnySkill reads this aim back.
    me.SetAimPosition(me.GetAttackAimPosition(isLeftHand));
    if (!me.IsPlayingActionAnimation() && !(usesSkills && UseAnySkill(target))) {
        me.Attack(isLeftHand);
    }
}

bool Adventurer::UseAnySkill(DamageableEntity& target) {
    BasePlayerCharacterEntity& me = Me();
    // Goes over its own copy of the skills, since a cast may change the cached data during the
    // loop.
    for (const auto& [skill, level] : SkillLevelMap(me.CachedData().Skills)) {
        const DamageableEntity& receiver = skill->IsAttack() ? target : me;
        const AimPosition aim =
            skill->HasCustomAimControls() ? AimPosition::CreatePosition(receiver.Position()) : me.GetAimPosition();
        UITextKeys refusal = UITextKeys::NONE;
        // UseSkill comes last because it acts, while the tests before it only ask. The first skill
        // that goes off ends the search; if none does, the caller strikes a plain blow.
        if (skill->IsActive() && IsWorthUsing(*skill) &&
            skill->CanUse(me, level, 1, false, receiver.GetObjectId(), refusal) &&
            me.UseSkill(skill->DataId(), false, receiver.GetObjectId(), aim)) {
            return true;
        }
    }
    return false;
}

void Adventurer::PickUpDrops() {
    // Gives the drops of the last kill time to appear; without it the loot could be taken for
    // already picked up.
    Pass(kAnswerSeconds);
    const auto isLoot = [](const ItemDropEntity& drop) {
        // Only what monsters dropped counts, so other items lying about do not hold the character
        // up.
        return drop.GivenType() == RewardGivenType::KillMonster && DistanceTo(drop) < kLootDistance;
    };
    Persist(
        "pick up the loot", [&] { return !Nearest<ItemDropEntity>(isLoot); },
        [&] {
            WalkTo(*Nearest<ItemDropEntity>(isLoot), kTalkDistance);
            // One request can take several drops, so the next round looks afresh for what remains.
            Me().CallCmdPickupNearbyItems();
        });
}

} // namespace Fenwyr::Testing
