#include "adventurer.hpp"
#include "control/base_player_character_controller.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/math/random.hpp"
#include "engine/input/key_code.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/asking.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "support/game/controls.hpp"
#include "support/game/siege.hpp"
#include "support/game/starter_game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// A class as a newcomer plays it: the weapon that the story's first reward gives it, and the one skill that it keeps
/// on the bar.
struct Calling {
    const char* name;
    const char* className;
    const char* weapon;
    bool isPaired;
    const char* skill;
};

void PrintTo(const Calling& calling, std::ostream* stream) {
    *stream << calling.name;
}

/// How the player reaches the game, and how many frames a second it draws for him.
struct Hands {
    bool usesTouch;
    float framesPerSecond;
};

/// A phone, or a desktop with a software renderer: both draw only a few frames a second.
constexpr Hands kPhone{true, 8};
constexpr Hands kDesktop{false, 8};

constexpr const char* kBroth = "Kelp Broth";
constexpr const char* kFlask = "Rain Flask";
constexpr const char* kElixir = "Sun Elixir";
constexpr const char* kArrow = "Reed Arrow";

float DistanceTo(const BaseGameEntity& entity) {
    return Math::Length(Math::Flattened(entity.Position() - Me().Position()));
}

bool IsCoolingDown(SkillUsageType type, std::string_view name) {
    return IndexOfSkillUsage(Me(), type, IdOf(name)) >= 0;
}

bool IsGone(const BaseMonsterCharacterEntity* monster) {
    return !monster || monster->IsDead() || !monster->IsSpawned();
}

BaseMonsterCharacterEntity* NearestMonster(const std::function<bool(const BaseMonsterCharacterEntity&)>& isWanted) {
    BaseMonsterCharacterEntity* nearest = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (!IsGone(monster) && isWanted(*monster) && (!nearest || DistanceTo(*monster) < DistanceTo(*nearest))) {
            nearest = monster;
        }
    }
    return nearest;
}

BaseMonsterCharacterEntity* NearestTitled(std::string_view title) {
    return NearestMonster([title](const BaseMonsterCharacterEntity& monster) {
        return monster.characterDatabase && monster.characterDatabase->defaultTitle == title;
    });
}

/// A point of the screen where a player would click or tap the entity: where it shows, clear of the windows and of
/// whatever stands before it, the player's own character included.
std::optional<Vector2> ClickablePoint(const BaseGameEntity& entity) {
    const Engine::Camera& camera = *Controller().GameplayCamera();
    const Engine::Bounds body = entity.FindComponent<Engine::Collider>()->GetBounds();
    const Vector2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    for (const float up : {0.6f, 0.3f, 0.0f, -0.3f}) {
        for (const float aside : {0.0f, -0.5f, 0.5f}) {
            const Vector3 point =
                camera.WorldToScreenPoint(body.center + Vector3(body.extents.x * aside, body.extents.y * up, 0));
            const Vector2 spot = Math::XY(point);
            if (point.z <= 0 || spot.x < 0 || spot.y < 0 || spot.x > screen.x || spot.y > screen.y) {
                continue;
            }
            const std::vector<Engine::WidgetHit> widgets = Engine::Canvas::Raycast(spot);
            if (!widgets.empty() && widgets.front().node->name != "CameraArea") {
                continue;
            }
            const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(
                camera.ScreenPointToRay(spot), 200, GameInstance::Singleton()->GetTargetLayerMask());
            if (hit && (hit->node == &entity.GetNode() || hit->node->IsChildOf(entity.GetNode()))) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

/// What became of one outing.
struct Result {
    bool isWon = false;
    bool isDead = false;
    float seconds = 0;
    float lowestHp = 1;
    int potions = 0;
    int arrows = 0;
};

/// Plays this process's character as a newcomer fights, through the real controls: goes for the nearest foe that
/// bites, or else for the one it came for, by clicking or tapping it; holds the attack once it is in reach; presses its
/// skill's key when the skill is ready and a potion's below half its hit points.
class Newcomer {
public:
    Newcomer(const Calling& calling, Hands hands) : _calling(calling), _hands(hands) {}

    /// The newcomer as the story has made it by that level, in the town: its gear, its points spread as the story's
    /// own player spreads them, its potions and its bar.
    void Prepare(int level) {
        BasePlayerCharacterEntity& me = Me();
        RaiseTo(me, level);
        Adventurer deckhand;
        // The stones' iron has taken the weapon to +3 by the end of the story, which gives cutlass hands the Ebbcutter.
        const bool hasEnded = level >= 30;
        Give(me, _calling.weapon, _calling.isPaired ? 2 : 1, hasEnded ? 4 : 1);
        deckhand.Wield(_calling.weapon);
        if (_calling.isPaired) {
            deckhand.Wield(_calling.weapon, true);
        }
        if (hasEnded && std::string_view(_calling.weapon) == "Pilot Cutlass") {
            Give(me, "Ebbcutter");
            deckhand.Wield("Ebbcutter");
        }
        for (const char* piece : {"Oilcloth Hat", "Oilcloth Boots", "Oilcloth Coat"}) {
            Give(me, piece);
            deckhand.Wear(piece);
        }
        Give(me, "Ropeknot Ring", 1, 4);
        deckhand.Wear("Ropeknot Ring");
        deckhand.Raise("Deck Legs");
        deckhand.SpendPoints();

        const bool hasTheDamesDue = level >= 24;
        Give(me, kBroth, (hasTheDamesDue ? 10 : 15) - deckhand.Held(kBroth));
        Give(me, kFlask, (hasTheDamesDue ? 10 : 5) - deckhand.Held(kFlask));
        if (hasTheDamesDue) {
            Give(me, kElixir, 10);
        }
        me.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, _calling.skill);
        me.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, kBroth);
        me.CallCmdAssignHotkey("Hotkey3", HotkeyType::Item, kFlask);
        me.CallCmdAssignHotkey("Hotkey4", HotkeyType::Item, kElixir);
        PassTime(0.5f);
        me.SetCurrentHp(me.MaxHp());
        me.SetCurrentMp(me.MaxMp());
    }

    /// Fights until `isWon` holds, the character falls or leaves the map, or the time is up.
    Result FightFor(const std::function<BaseMonsterCharacterEntity*()>& goal, const std::function<bool()>& isWon,
                    float limitSeconds) {
        Result result;
        _map = BaseGameNetworkManager::CurrentMapInfo()->Id();
        const int potions = Potions();
        const int arrows = CountNonEquipItems(Me(), IdOf(kArrow));
        for (; result.seconds < limitSeconds; result.seconds += Tick()) {
            if (isWon()) {
                result.isWon = true;
                break;
            }
            if (!IsStillHere() || Me().IsDead()) {
                result.isDead = true;
                break;
            }
            result.lowestHp = std::min(result.lowestHp, Me().HpRate());
            result.potions = potions - Potions();
            result.arrows = arrows - CountNonEquipItems(Me(), IdOf(kArrow));
            Drink();
            if (BaseMonsterCharacterEntity* foe = PickFoe(goal()); foe && IsStillHere()) {
                Engage(*foe);
            }
            Pass();
        }
        HoldAttack(false);
        return result;
    }

private:
    float Tick() const { return std::max(0.1f, 1.0f / _hands.framesPerSecond); }

    /// A tick at the frame rate of these hands.
    void Pass() const {
        const float frame = 1.0f / _hands.framesPerSecond;
        for (float passed = 0; passed < Tick() - frame / 2; passed += frame) {
            Engine::Frame::Step(frame);
        }
    }

    bool IsStillHere() const {
        return Network().OwnCharacterEntity() && BaseGameNetworkManager::CurrentMapInfo()->Id() == _map;
    }

    static int Potions() { return CountNonEquipItems(Me(), IdOf(kBroth)) + CountNonEquipItems(Me(), IdOf(kElixir)); }

    /// Holding the attack with nothing in reach keeps the character where it stands, so a player lets go to walk.
    void HoldAttack(bool isHeld) {
        if (isHeld == _isHoldingAttack) {
            return;
        }
        _isHoldingAttack = isHeld;
        if (!_hands.usesTouch) {
            isHeld ? HoldKey(KeyCode::F) : ReleaseKey(KeyCode::F);
        } else if (isHeld) {
            PutFinger("Actions/Attack", 1);
        } else {
            LiftFinger(1);
        }
    }

    void PressSlot(int slot) const {
        if (!_hands.usesTouch) {
            PressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + slot - 1));
            return;
        }
        // The slot's aim stick lies over it and takes the finger.
        Tap(WidgetNamed(fmt::format("TouchHotkeyBar/Hotkey{}", slot))
                .FindComponent<Engine::RectTransform>()
                ->WorldRect()
                .Center());
    }

    /// The thumb stays on the attack button while another finger taps.
    void Pick(const Vector2& spot) const { _hands.usesTouch ? Tap(spot) : Click(spot); }

    /// A step with the stick, or on a phone with a finger on its stick.
    void WalkToward(const Vector3& place) const {
        const Vector3 direction = Math::Flattened(place - Me().Position());
        if (!_hands.usesTouch) {
            Steer(direction);
            Pass();
            PushStick({});
            return;
        }
        const Quaternion heading =
            Math::FromEuler(0.0f, Controller().GameplayCamera()->GetNode().EulerAngles().y, 0.0f);
        const Vector2 stick =
            WidgetNamed("Gameplay/MoveJoystick/Base").FindComponent<Engine::RectTransform>()->WorldRect().Center();
        PutFinger(stick, 2);
        SlideFinger(stick + Math::Normalized(Math::XZ(Math::Inverse(heading) * direction)) * 60.0f, 2);
        Pass();
        LiftFinger(2);
    }

    void Drink() const {
        const BasePlayerCharacterEntity& me = Me();
        const auto isAtHand = [&](const char* potion) {
            return CountNonEquipItems(me, IdOf(potion)) > 0 && !IsCoolingDown(SkillUsageType::UsableItem, potion);
        };
        if (me.HpRate() < 0.5f && (isAtHand(kElixir) || isAtHand(kBroth))) {
            PressSlot(isAtHand(kElixir) ? 4 : 2);
        } else if (static_cast<float>(me.CurrentMp()) < 0.25f * static_cast<float>(me.MaxMp()) && isAtHand(kFlask)) {
            PressSlot(3);
        }
    }

    static BaseMonsterCharacterEntity* PickFoe(BaseMonsterCharacterEntity* goal) {
        BaseMonsterCharacterEntity* biter = NearestMonster([goal](const BaseMonsterCharacterEntity& monster) {
            return &monster != goal && monster.GetTargetEntity() == &Me() && DistanceTo(monster) < 12;
        });
        return biter ? biter : goal;
    }

    void Engage(BaseMonsterCharacterEntity& foe) {
        BasePlayerCharacterEntity& me = Me();
        const std::optional<Vector2> spot = ClickablePoint(foe);
        const bool isOnIt = me.GetTargetEntity() == &foe;
        // A player who sees the foe take nothing for a while, as when the shots meet a rock, goes nearer.
        if (&foe != _watched.Get() || foe.CurrentHp() != _watchedHp) {
            _watched = &foe;
            _watchedHp = foe.CurrentHp();
            _secondsUnhurt = 0;
        } else if ((_secondsUnhurt += Tick()) > 4 && DistanceTo(foe) > 3) {
            HoldAttack(false);
            for (float walked = 0; walked < 1.5f && IsStillHere(); walked += Tick()) {
                WalkToward(foe.Position());
            }
            _secondsUnhurt = 0;
            return;
        }
        // A foe too close behind the character to be clicked is the one that the attack finds by itself.
        HoldAttack((isOnIt || !spot) && DistanceTo(foe) < me.GetAttackDistance(false) + 1);
        if (spot && (!isOnIt || _secondsSinceClick > 2)) {
            Pick(*spot);
            _secondsSinceClick = 0;
        } else if (!spot && !isOnIt && DistanceTo(foe) > 6) {
            WalkToward(foe.Position());
        }
        _secondsSinceClick += Tick();
        UseSkill(foe, spot);
    }

    void UseSkill(const BaseMonsterCharacterEntity& foe, const std::optional<Vector2>& spot) const {
        const BasePlayerCharacterEntity& me = Me();
        const BaseSkill& skill = *GameInstance::Skills.ValueOr(IdOf(_calling.skill));
        const int level = me.CachedData().Skills.Get(&skill);
        const bool isWanted = skill.IsAttack() ? DistanceTo(foe) < 8 : me.HpRate() < 0.7f;
        if (!isWanted || level < 1 || IsCoolingDown(SkillUsageType::Skill, _calling.skill) ||
            me.IsPlayingActionAnimation() || me.CurrentMp() < skill.GetConsumeMp(level)) {
            return;
        }
        // With the mouse an aimed skill goes where the next click puts it; a phone aims it at the foe by itself.
        if (skill.HasCustomAimControls() && !_hands.usesTouch) {
            if (spot) {
                MoveMouse(*spot);
                PressSlot(1);
                Click(*spot);
            }
            return;
        }
        PressSlot(1);
    }

    const Calling& _calling;
    const Hands _hands;
    std::string _map;
    bool _isHoldingAttack = false;
    float _secondsSinceClick = 100;
    Engine::Ref<BaseMonsterCharacterEntity> _watched;
    int _watchedHp = 0;
    float _secondsUnhurt = 0;
};

/// A newcomer of each class, alone with the story's own gear, against the story's foes at the levels where the story
/// brings it to them.
class NewcomerFights : public testing::TestWithParam<Calling> {
protected:
    Newcomer& Begin(int level, Hands hands) {
        Engine::Random::Seed(1);
        EnterTown(GetParam().className, Options{.usesTouch = hands.usesTouch});
        _newcomer.emplace(GetParam(), hands);
        _newcomer->Prepare(level);
        return *_newcomer;
    }

    static void Expect(const Result& result, std::string_view outing) {
        const std::string line =
            fmt::format("{} {}: {} after {:.0f} s, at worst {:.0f}% of its hit points, {} potions, {} arrows",
                        GetParam().name, outing,
                        result.isWon    ? "won"
                        : result.isDead ? "fell"
                                        : "ran out of time",
                        result.seconds, result.lowestHp * 100, result.potions, result.arrows);
        RecordProperty("outing", line);
        fmt::print("{}\n", line);
        EXPECT_TRUE(result.isWon) << line;
    }

private:
    std::optional<Newcomer> _newcomer;
};

// Salt Run leaves a newcomer at level 17 on the shoals, where the three stones and then Dame Limpet wait. On a phone at
// a few frames a second, each class breaks the stones with their Nippers and fells the Dame with the potions it has,
// and a bow still has arrows left for the Dame.
TEST_P(NewcomerFights, BreaksTheThreeStonesAndFellsDameLimpetAtSeventeen) {
    Newcomer& newcomer = Begin(17, kPhone);
    TravelTo("Wrackweed Shoals", {-40, 0, 36});
    PassTime(2);
    std::vector<Engine::Ref<BaseMonsterCharacterEntity>> foes;
    for (const Vector3& place : {Vector3(-48, 0, 46), Vector3(-8, 0, 78), Vector3(-72, 0, 92), Vector3(-30, 0, 108)}) {
        foes.emplace_back(NearestMonster([&](const BaseMonsterCharacterEntity& monster) {
            return !monster.SpawnArea() && !monster.IsSummoned() && Math::Distance(monster.Position(), place) < 3;
        }));
        ASSERT_TRUE(foes.back()) << place.x << ", " << place.z;
    }
    // A broken stone rises again later, so each counts once it has fallen.
    std::size_t fallen = 0;
    const auto next = [&]() -> BaseMonsterCharacterEntity* {
        while (fallen < foes.size() && IsGone(foes[fallen].Get())) {
            ++fallen;
        }
        return fallen < foes.size() ? foes[fallen].Get() : nullptr;
    };
    Expect(newcomer.FightFor(next, [&] { return !next(); }, 900), "on the shoals at 17");
    if (std::string_view(GetParam().weapon) == "Pilot Bow") {
        EXPECT_GT(CountNonEquipItems(Me(), IdOf(kArrow)), 0) << "the bow ran dry";
    }
}

// At 24 the Sluice's guards and the Ninth Gatewright fall within the dungeon's six minutes.
TEST_P(NewcomerFights, ClearsTheSluiceWithinItsTimeAtTwentyFour) {
    Newcomer& newcomer = Begin(24, kDesktop);
    Give(Me(), "Sluice Tally");
    TravelTo("Ninefold Sluice");
    PassTime(2);
    const auto next = [] {
        BaseMonsterCharacterEntity* guard = NearestTitled("Sluice Clanker");
        return guard ? guard : NearestTitled("The Ninth Gatewright");
    };
    Expect(newcomer.FightFor(
               next, [] { return BaseGameNetworkManager::CurrentMapInfo()->Id() == "Drykeel"; }, 6 * 60),
           "in the Sluice at 24");
}

// A player who has finished the story founds a guild of one with its reward and breaks the Weir's Windlass alone,
// past its Pikehands, before the round ends.
TEST_P(NewcomerFights, BreaksTheWindlassOfTheWeirAloneWithinARoundAtThirty) {
    Newcomer& newcomer = Begin(30, kDesktop);
    Me().SetGold(Me().Gold() + 3000);
    ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Lone Crew"})), "done");
    WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    const int guild = GameInstance::JoinedGuild->id;

    // The siege opens while the player stands on the Weir, which sends him home once; he comes back to the round.
    auto& weir = *Engine::Content::Find<GuildWar::GuildWarMapInfo>("Cormorant Weir");
    const GuildWar::EventTime allDay = weir.sunday;
    SetSiegeHours(weir, {});
    TravelTo("Cormorant Weir");
    PassTime(1);
    SetSiegeHours(weir, allDay);
    GuildWar::GuildWarPart& war = GuildWar::GuildWarPart::Of(Network());
    WaitUntil([&] { return war.GuildWarRunning; });
    ArriveIn("Drykeel");
    TravelTo("Cormorant Weir");
    PassTime(2);
    const std::optional<float> roundLeft = war.RoundSecondsLeft();
    ASSERT_TRUE(roundLeft);

    const auto next = [] {
        BaseMonsterCharacterEntity* guard = NearestTitled("Weir Pikehand");
        return guard && DistanceTo(*guard) < 14 ? guard : NearestTitled("Weir Windlass");
    };
    Expect(newcomer.FightFor(next, [&] { return war.DefenderGuildId == guild; }, *roundLeft), "on the Weir at 30");
}

INSTANTIATE_TEST_SUITE_P(, NewcomerFights,
                         testing::Values(Calling{"Warrior", "Warrior", "Pilot Cutlass", false, "Keelsplitter"},
                                         Calling{"Sura", "Sura", "Pilot Cutlass", false, "Wickburst"},
                                         Calling{"NinjaWithKnives", "Ninja", "Pilot Knife", true, "Urchin Prick"},
                                         Calling{"NinjaWithABow", "Ninja", "Pilot Bow", false, "Gullfall"},
                                         Calling{"Shaman", "Shaman", "Pilot Rattle", false, "Sweetwater"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Fenwyr
