#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "ui/guides/leave_timers.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

int Broths() {
    return CountNonEquipItems(Me(), IdOf("Kelp Broth"));
}

void KillBy(BasePlayerCharacterEntity& hero, BaseMonsterCharacterEntity& foe) {
    DamageHit hit{.fromPosition = foe.Position(),
                  .instigator = foe.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
    hero.ApplyDamage(hit);
}

// Switched on from its panel, auto-play hunts a monster with blows and the skill on the bar, drinks when hurt and gets
// up again after a death; an untrained skill on the first slot of the bar holds off neither the skill on the next nor
// the hunt. Switched off, the idle check comes, and a wrong code ends the game.
TEST(AutoPlayScenario, OnTheHostItHuntsCastsDrinksAndRespawnsAndOffItChecksForIdlers) {
    EnterTown("Warrior");
    Me().SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.SetCurrentHp(hero.MaxHp());
    const BaseSkill& skill = *GameInstance::Skills.ValueOr(IdOf("Keelsplitter"));
    hero.Skills().Set(IndexOfSkill(hero, skill.DataId()), CharacterSkill::Create(skill, 1));
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Capstan Turn");
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Skill, "Keelsplitter");
    PassTime(0.5f);

    PressKey(Engine::KeyCode::B);
    WaitUntil([] { return FindWidget("AutoPlay/Hunt") != nullptr; });
    for (const char* choice : {"AutoPlay/Hunt", "AutoPlay/Skills", "AutoPlay/Potions", "AutoPlay/Respawn"}) {
        Click(choice);
    }
    // The skill slider's far end: a skill on every tick of the timer.
    const Engine::Rect slider = WidgetNamed("SkillRow/Slider").FindComponent<Engine::RectTransform>()->WorldRect();
    Click(Vector2(slider.Max().x - 2, slider.Center().y));
    SavePicture("s31_auto_play");
    ASSERT_TRUE(hero.autoAttack && hero.autoSkill && hero.useAutoPotion && hero.autoRespawnHere);
    ASSERT_GT(hero.skillUsageRate, 0.95f);
    PressKey(Engine::KeyCode::B);

    // It goes after the shoals' own monsters, strikes with the skill and gains by the kill.
    const int exp = hero.Exp();
    WaitUntil([&] { return IndexOfSkillUsage(hero, SkillUsageType::Skill, skill.DataId()) >= 0; }, 60);
    WaitUntil([&] { return hero.Exp() > exp; }, 120);

    const int broths = Broths();
    hero.SetCurrentHp(hero.MaxHp() / 5);
    WaitUntil([&] { return Broths() < broths; }, 10);

    KillBy(hero, Spawn("templates/monsters/dab_waddler", hero.Position() + Vector3(0, 0, 30)));
    WaitUntil([&] { return hero.IsDead(); }, 2);
    WaitUntil([&] { return !hero.IsDead(); }, 20);
    // After a pause, the hunt goes on by itself.
    WaitUntil([&] { return hero.autoAttack; }, 20);

    PressKey(Engine::KeyCode::B);
    WaitUntil([] { return FindWidget("AutoPlay/Hunt") != nullptr; });
    Click("AutoPlay/Hunt");
    PressKey(Engine::KeyCode::B);
    ASSERT_FALSE(hero.autoAttack);
    auto* idle = Engine::Scenes::Find<UIBotControl>();
    ASSERT_NE(idle, nullptr);
    idle->botControlTime = 2;
    idle->Reset();
    WaitUntil([] { return FindWidget("IdleQuestion/CodeInput") != nullptr; }, 5);
    SavePicture("s31_idle_check");
    const int code = std::stoi(WidgetNamed("IdleQuestion/Code").FindComponent<Engine::Label>()->GetText());
    TypeInto("IdleQuestion/CodeInput", std::to_string(code == 9999 ? 1000 : code + 1));
    Click("IdleQuestion/Confirm");
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home" && FindWidget("Menu") != nullptr; }, 60);
}

} // namespace
} // namespace Fenwyr
