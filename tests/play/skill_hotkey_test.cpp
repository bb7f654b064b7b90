#include "core/combat_types.hpp"
#include "core/text/language_manager.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/layout/alignment.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/combat/carriers/missile_damage_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/slow_guest.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

int LevelOf(std::string_view skill) {
    return LearntSkillLevel(Me(), IdOf(skill));
}

bool IsCoolingDown(std::string_view skill) {
    return IndexOfSkillUsage(Me(), SkillUsageType::Skill, IdOf(skill)) >= 0;
}

// A new Warrior on the shoals levels up, spends a point on Keelsplitter, puts it on the bar and strikes a Dab Waddler
// with it.
TEST(SkillHotkey, ALevelUpBuysASkillThatIsCastFromTheBar) {
    EnterTown("Warrior");
    // Out of the town, where fighting is allowed, and away from the monsters.
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    const int levelBefore = hero.Level();
    hero.RewardExp(GetNextLevelExp(hero), 1.0f, RewardGivenType::KillMonster, 1, 1);
    WaitUntil([&] { return hero.Level() > levelBefore && hero.SkillPoint() >= 1; });

    // The panel key opens the skills beside the gameplay screen's hotkey bar.
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") && FindWidget("HotkeyBar/Hotkey1"); }, 2);
    const int learnt = LevelOf("Keelsplitter");
    Click("Keelsplitter");
    Click("Raise");
    WaitUntil([&] { return LevelOf("Keelsplitter") == learnt + 1; });

    Drag("Keelsplitter", "HotkeyBar/Hotkey1");
    WaitUntil([] { return SlotHolds(Me(), "Hotkey1", "Keelsplitter"); });
    // Escape closes the window, as its close button does.
    PressKey(Engine::KeyCode::Escape);
    WaitUntil([] { return FindWidget("Skills/Close") == nullptr; }, 1);

    auto& waddler = Spawn("templates/monsters/dab_waddler", hero.Position() + hero.GetNode().Forward() * 1.5f);
    hero.SetTargetEntity(&waddler);
    hero.SetCurrentMp(hero.MaxMp());
    StepFrames(2);
    PressKey(Engine::KeyCode::Digit1);
    WaitUntil([] { return IsCoolingDown("Keelsplitter"); }, 10);
    WaitUntil([&] { return waddler.CurrentHp() < waddler.MaxHp(); }, 5);
    StepFrames(3);
    SavePicture("skill_hotkey_cooldown_en");
    LanguageManager::ChangeLanguage("TR");
    StepFrames(2);
    SavePicture("skill_hotkey_cooldown_tr");
    LanguageManager::ChangeLanguage("ENG");
}

// The skill window says how many points there are to spend and what a skill does, and offers Use only for a skill
// that can be used: not one still at level 0, nor a passive one.
TEST(SkillHotkey, TheSkillWindowShowsPointsDamageAndOnlyTheUsableActions) {
    EnterTown("Ninja");
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    EXPECT_TRUE(ShowsText("Skill Points: 0"));
    EXPECT_TRUE(ShowsText("Pick a skill to see what it does."));
    SavePicture("skill_window_nothing_picked");
    struct Row {
        const char* skill;
        const char* shows;
        bool usable;
    };
    // A skill that cannot be used comes first, since the details start with no Use to hide.
    for (const Row& row : {Row{"Gullfall", "Physical Damage", false}, Row{"Urchin Prick", "Applies Poisoned", true},
                           Row{"Deck Legs", "Passive", false}, Row{"Urchin Prick", "Physical Damage", true}}) {
        SCOPED_TRACE(row.skill);
        Click(row.skill);
        PassTime(0.5f);
        EXPECT_TRUE(ShowsText(row.shows));
        const Engine::Node* use = FindWidget("SkillDetails/Actions/Use");
        EXPECT_EQ(use && use->IsActive(), row.usable);
    }
    SavePicture("skill_window_details");

    // A passive skill that has been learnt still offers no Use, after a usable one has shown it.
    BasePlayerCharacterEntity& hero = Me();
    hero.RewardExp(GetNextLevelExp(hero), 1.0f, RewardGivenType::KillMonster, 1, 1);
    WaitUntil([&] { return hero.SkillPoint() >= 1; });
    Click("Deck Legs");
    Click("Raise");
    WaitUntil([] { return LevelOf("Deck Legs") == 1; });
    Click("Urchin Prick");
    PassTime(0.5f);
    ASSERT_NE(FindWidget("SkillDetails/Actions/Use"), nullptr);
    Click("Deck Legs");
    PassTime(0.5f);
    EXPECT_EQ(FindWidget("SkillDetails/Actions/Use"), nullptr);
}

/// Opens the skill window on Keelsplitter and clicks its Raise so many times, as fast as a hand can.
void RaiseQuickly(int clicks, int clicksPerFrame) {
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 5);
    Click("Keelsplitter");
    PassTime(0.5f);
    ClickQuickly("Raise", clicks, clicksPerFrame);
}

// Every quick click on Raise is a level, also those that come before the host has answered the one before: on the
// host, and on a guest over a slow line, whose answers take a fifth of a second.
TEST(SkillHotkey, EveryQuickClickOnRaiseIsALevel) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    PassTime(1);
    host.SetLevel(20);
    host.SetSkillPoint(10);
    const int learnt = LevelOf("Keelsplitter");
    RaiseQuickly(6, 2);
    WaitUntil([&] { return host.SkillPoint() <= 4; }, 5);
    PassTime(1);
    EXPECT_EQ(host.SkillPoint(), 4);
    EXPECT_EQ(LevelOf("Keelsplitter"), learnt + 6);

    SlowLine line(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.SetLevel(20);
    visitor.SetSkillPoint(8);
    guest.Do([] {
        WaitUntil([] { return Me().SkillPoint() == 8 && Me().Level() == 20; }, 10);
        RaiseQuickly(8, 1);
    });
    WaitUntil([&] { return visitor.SkillPoint() <= 0; }, 10);
    PassTime(1);
    EXPECT_EQ(visitor.SkillPoint(), 0);
}

/// The count that a slot of the bar shows over its icon, or nothing while it shows none.
std::optional<std::string> CountOnSlot(std::string_view slot) {
    for (const Engine::Label* label :
         WidgetNamed(std::string("HotkeyBar/") + std::string(slot)).FindAllInChildren<Engine::Label>()) {
        if (label->GetNode().name == "Remains" && label->GetNode().IsActive()) {
            return label->GetText();
        }
    }
    return std::nullopt;
}

class CoolingSlot : public testing::TestWithParam<const char*> {};

// A slot that cools down counts down to the end of its wait and never reads 0 while it lasts: below a second it counts
// tenths, in the language's marks. A skill and an item alike, at 5 frames a second.
TEST_P(CoolingSlot, NeverReadsNoughtWhileItWaits) {
    const std::string language = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    LanguageManager::ChangeLanguage(language);
    hero.Skills().Add(CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Keelsplitter");
    Give(hero, "Kelp Broth", 3);
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Kelp Broth");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey2") != nullptr; }, 5);
    PassTime(1);
    const SlowFrames slow(5);
    hero.SkillUsages().Add(
        {.type = SkillUsageType::Skill, .dataId = IdOf("Keelsplitter"), .coolDownRemainsDuration = 2.3f});
    hero.SkillUsages().Add(
        {.type = SkillUsageType::UsableItem, .dataId = IdOf("Kelp Broth"), .coolDownRemainsDuration = 1.5f});
    const std::string tenth = language == "TR" ? "0," : "0.";
    std::map<std::string, std::vector<std::string>> counts;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        for (const char* slot : {"Hotkey1", "Hotkey2"}) {
            std::vector<std::string>& read = counts[slot];
            if (const std::optional<std::string> count = CountOnSlot(slot);
                count && (read.empty() || read.back() != *count)) {
                read.push_back(*count);
            }
        }
    }
    for (const auto& [slot, read] : counts) {
        SCOPED_TRACE(slot);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(std::ranges::count(read, "0"), 0) << "a cooling slot reads as ready";
        EXPECT_TRUE(std::ranges::any_of(read, [&](const std::string& count) { return count.starts_with(tenth); }))
            << read.front() << " … " << read.back();
        EXPECT_FALSE(CountOnSlot(slot).has_value()) << "the count stays once the wait is over";
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, CoolingSlot, testing::Values("ENG", "TR"));

/// Where a shown label's text is drawn on the screen: its text's own size, placed in its box as it is aligned, without
/// its style's padding.
Engine::Rect InkOf(const Engine::Label& label) {
    const auto& rect = *label.GetNode().FindComponent<Engine::RectTransform>();
    const Engine::Rect box = rect.WorldRect();
    const float scale = box.width / std::max(rect.LocalRect().width, 1.0f);
    const Vector2 size = Vector2(label.ContentWidth(), label.ContentHeight(rect.LocalRect().width)) * scale;
    const Vector2 share = Engine::ShareOf(label.GetAlignment());
    const Engine::Insets& padding = label.GetStyle().padding;
    return Engine::Insets{padding.left * scale, padding.High().y * scale, padding.High().x * scale,
                          padding.Low().y * scale}
        .Shrink({box.x + (box.width - size.x) * share.x, box.y + (box.height - size.y) * share.y, size.x, size.y});
}

/// The shown label of a slot's item by its name.
const Engine::Label* SlotLabel(std::string_view slot, std::string_view name) {
    for (const Engine::Label* label : WidgetNamed(slot).FindAllInChildren<Engine::Label>()) {
        if (label->GetNode().name == name && label->GetNode().IsActive()) {
            return label;
        }
    }
    return nullptr;
}

class CoolingStack : public testing::TestWithParam<bool> {};

// A stack on the bar that cools down shows its wait and its count apart, and neither over the slot's key, on a
// desktop and on a phone.
TEST_P(CoolingStack, ShowsItsWaitBesideItsCount) {
    const bool usesTouch = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = usesTouch});
    Give(hero, "Kelp Broth", 34);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    const std::string slot = std::string(usesTouch ? "TouchHotkeyBar" : "HotkeyBar") + "/Hotkey1";
    WaitUntil([&] { return FindWidget(slot) && SlotLabel(slot, "Amount"); }, 5);
    hero.SkillUsages().Add(
        {.type = SkillUsageType::UsableItem, .dataId = IdOf("Kelp Broth"), .coolDownRemainsDuration = 1.4f});
    PassTime(0.6f);
    SavePicture(usesTouch ? "cooling_stack_touch" : "cooling_stack");
    const Engine::Label* wait = SlotLabel(slot, "Remains");
    const Engine::Label* count = SlotLabel(slot, "Amount");
    const Engine::Label* key = SlotLabel(slot, "Key");
    ASSERT_TRUE(wait && count && key);
    EXPECT_EQ(count->GetText(), "44");
    // Its widest form: tenths of a second.
    EXPECT_TRUE(wait->GetText().starts_with("0.")) << wait->GetText();
    const Engine::Rect slotBox = ScreenRectOf(slot);
    for (const Engine::Label* label : {wait, count, key}) {
        const Engine::Rect ink = InkOf(*label);
        EXPECT_TRUE(ink.x >= slotBox.x && ink.y >= slotBox.y && ink.Max().x <= slotBox.Max().x &&
                    ink.Max().y <= slotBox.Max().y)
            << label->GetNode().name << " is drawn outside its slot";
    }
    const auto boxes = [&] {
        std::string text;
        for (const Engine::Label* label : {wait, count, key}) {
            const Engine::Rect ink = InkOf(*label);
            text += fmt::format(" {} [{}, {}, {}, {}]", label->GetNode().name, ink.x, ink.y, ink.width, ink.height);
        }
        return text;
    };
    SCOPED_TRACE(boxes());
    EXPECT_FALSE(InkOf(*wait).Overlaps(InkOf(*count))) << "the wait is drawn over the count";
    EXPECT_FALSE(InkOf(*wait).Overlaps(InkOf(*key))) << "the wait is drawn over the key";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, CoolingStack, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

/// What a slot of the bar shows of a wait each frame: whether its shade is drawn and its count.
struct SlotWait {
    bool shade = false;
    std::optional<std::string> count;
};

SlotWait WaitOnSlot(const std::string& slot) {
    SlotWait wait;
    for (const Engine::Image* image : WidgetNamed(slot).FindAllInChildren<Engine::Image>()) {
        if (image->GetNode().name == "Cooldown" && image->GetNode().IsActive() && image->FillAmount() > 0.0f) {
            wait.shade = true;
        }
    }
    if (const Engine::Label* label = SlotLabel(slot, "Remains")) {
        wait.count = label->GetText();
    }
    return wait;
}

struct ReadyRow {
    BarHand hand;
    HotkeyType type;
    const char* relateId;
    SkillUsageType usage;
};

class ReadySlot : public testing::TestWithParam<ReadyRow> {};

// A slot whose wait has ended, by its shade and its count, is used by the next press, key, click or tap, at 5 and 15
// frames a second: the wait that the host keeps for a skill or an item ends with the one that the slot shows, and the
// press is not refused as cooling down.
TEST_P(ReadySlot, IsUsedByThePressThatFollowsTheEndOfItsWait) {
    const ReadyRow row = GetParam();
    EnterTown("Warrior", Options{.usesTouch = row.hand == BarHand::Tap});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    if (row.type == HotkeyType::Item) {
        Give(hero, row.relateId, 10);
    }
    hero.CallCmdAssignHotkey("Hotkey1", row.type, row.relateId);
    const std::string slot = FirstHotbarSlot(row.hand);
    WaitUntil([&] { return FindWidget(slot) != nullptr; }, 5);
    PassTime(1);
    const auto waitLeft = [&] {
        const int index = IndexOfSkillUsage(hero, row.usage, IdOf(row.relateId));
        return index >= 0 ? std::optional(hero.SkillUsages()[index].coolDownRemainsDuration) : std::nullopt;
    };
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const SlowFrames slow(framesPerSecond);
        hero.SetCurrentHp(hero.MaxHp() / 2);
        hero.SetCurrentMp(hero.MaxMp());
        UseFirstHotbarSlot(row.hand);
        WaitUntil([&] { return waitLeft().has_value(); }, 2);
        const float full = *waitLeft();
        WaitUntil(
            [&] {
                const SlotWait wait = WaitOnSlot(slot);
                return !wait.shade && !wait.count;
            },
            full + 2);
        UseFirstHotbarSlot(row.hand);
        StepFrames(3);
        ASSERT_TRUE(waitLeft().has_value()) << "the press after the wait used nothing";
        EXPECT_GT(*waitLeft(), full - 1.5f) << "the press after the wait used nothing";
        EXPECT_FALSE(ShowsText("cooling down"));
        PassTime(full + 2);
    }
}

std::string ReadyRowName(const testing::TestParamInfo<ReadyRow>& info) {
    return std::string(NameOf(info.param.hand)) + (info.param.type == HotkeyType::Skill ? "Skill" : "Item");
}

INSTANTIATE_TEST_SUITE_P(
    SkillsAndItems, ReadySlot,
    testing::Values(ReadyRow{BarHand::Key, HotkeyType::Skill, "Keelsplitter", SkillUsageType::Skill},
                    ReadyRow{BarHand::Click, HotkeyType::Skill, "Keelsplitter", SkillUsageType::Skill},
                    ReadyRow{BarHand::Tap, HotkeyType::Skill, "Keelsplitter", SkillUsageType::Skill},
                    ReadyRow{BarHand::Click, HotkeyType::Item, "Kelp Broth", SkillUsageType::UsableItem}),
    ReadyRowName);

/// Where each flying missile of the scene stands, frame by frame, until none flies or the time is up.
std::vector<Vector3> FollowMissiles(float limitSeconds) {
    std::vector<Vector3> path;
    const auto flying = [] {
        const auto all = Engine::Scenes::FindAll<MissileDamageEntity>();
        const auto found = std::ranges::find_if(all, [](const auto* missile) { return missile->GetNode().IsActive(); });
        return found == all.end() ? nullptr : *found;
    };
    for (float time = 0; time < limitSeconds; time += FrameSeconds()) {
        if (const MissileDamageEntity* missile = flying()) {
            path.push_back(missile->GetNode().Position());
        } else if (!path.empty()) {
            break;
        }
        StepFrames(1);
    }
    return path;
}

/// The height of the ground under a point.
float GroundUnder(const BaseCharacterEntity& hero, const Vector3& point) {
    return hero.FindGroundedPosition(point, 20).value_or(point).y;
}

class ThrownFromTheBar : public testing::TestWithParam<BarHand> {};

// A Ninja on the shoals, facing up a gentle rise with no foe within the reach of a search, throws Gullfall from the
// bar by its key, a click or a tap on its slot, at 5 and 15 frames a second: the mana and the wait are spent, and the
// blade leaves at the height of a blade thrown at a chosen foe, flies ahead along the character's facing clear of the
// ground, and strikes the Windlass standing up the rise in its line. Thrown level, it flew into the rise 8 m away.
TEST_P(ThrownFromTheBar, FliesAheadAndStrikesWhatStandsInItsLine) {
    const BarHand hand = GetParam();
    EnterTown("Ninja", Options{.usesTouch = hand == BarHand::Tap});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.SetLevel(10);
    // The ground rises by 1.6 m over the next 10 m this way.
    hero.Teleport(hero.Position(), Math::FromEuler(0, 60, 0), false);
    const BaseSkill& gullfall = *GameInstance::Skills.ValueOr(IdOf("Gullfall"));
    if (const int index = IndexOfSkill(hero, gullfall.DataId()); index >= 0) {
        hero.Skills().Set(index, CharacterSkill::Create(gullfall, 1));
    } else {
        hero.Skills().Add(CharacterSkill::Create(gullfall, 1));
    }
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Gullfall");
    WaitUntil([&] { return FindWidget(FirstHotbarSlot(hand)) && SlotHolds(hero, "Hotkey1", "Gullfall"); }, 5);
    PassTime(1);
    // Beyond the reach in which a use from the bar looks for a foe, and within the blade's flight.
    const Vector3 ahead = hero.GetNode().Forward();
    auto& foe = Spawn("templates/monsters/weir_windlass", hero.Position() + ahead * 17.5f);
    PassTime(1);
    ASSERT_EQ(hero.GetTargetEntity(), nullptr);
    // Where a blade thrown at a chosen foe leaves the hand.
    hero.SetTargetEntity(&foe);
    StepFrames(2);
    const float handHeight = hero.GetAimPosition().position.y;
    hero.SetTargetEntity(nullptr);
    StepFrames(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const SlowFrames slow(framesPerSecond);
        hero.SetCurrentMp(hero.MaxMp());
        foe.SetCurrentHp(foe.MaxHp());
        const Vector3 start = hero.Position();
        UseFirstHotbarSlot(hand);
        const std::vector<Vector3> path = FollowMissiles(3);
        ASSERT_GE(path.size(), 2u) << "no blade flew";
        EXPECT_LT(hero.CurrentMp(), hero.MaxMp());
        EXPECT_TRUE(IsCoolingDown("Gullfall"));
        EXPECT_NEAR(path.front().y, handHeight, 0.1f);
        for (const Vector3& point : path) {
            const Vector3 offset = Math::Flattened(point - start);
            EXPECT_LT(Math::Length(offset - ahead * Math::Dot(offset, ahead)), 0.5f) << "off the character's line";
            EXPECT_GT(point.y - GroundUnder(hero, point), 0.5f) << "at " << Math::Dot(offset, ahead) << " m";
        }
        EXPECT_GT(Math::Dot(Math::Flattened(path.back() - start), ahead), 14.0f) << "fell short";
        WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 2);
        EXPECT_EQ(hero.GetTargetEntity(), nullptr);
        PassTime(gullfall.GetCoolDownDuration(1) + 1);
    }
}

// The same by a guest's key over a line of 150 ms each way, at 5 and 15 frames a second: the blade that the guest
// throws up the rise with no foe chosen strikes the Windlass in the host's world.
TEST(SkillHotkey, AGuestsThrowWithNoFoeChosenStrikesWhatStandsUpTheRise) {
    SlowGuest slow;
    slow.line.relay.quality.delayMilliseconds = 150;
    TravelTo("Wrackweed Shoals", {0, 0, -80});
    slow.guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    BasePlayerCharacterEntity& visitor = GuestHere(slow.guest);
    visitor.SetLevel(10);
    visitor.Skills().Add(CharacterSkill::Create(IdOf("Gullfall"), 1));
    visitor.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Gullfall");
    visitor.Teleport({0, 0, -40}, Math::FromEuler(0, 60, 0), false);
    PassTime(2);
    auto& foe = Spawn("templates/monsters/weir_windlass", Vector3(0, 0, -40) + visitor.GetNode().Forward() * 17.5f);
    const float coolDown = GameInstance::Skills.ValueOr(IdOf("Gullfall"))->GetCoolDownDuration(1);
    for (const char* framesPerSecond : {"5", "15"}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        visitor.SetCurrentMp(visitor.MaxMp());
        foe.SetCurrentHp(foe.MaxHp());
        PassTime(1);
        slow.guest.Do(
            [](const std::string& rate) {
                ASSERT_EQ(Me().GetTargetEntity(), nullptr);
                const SlowFrames slow(std::stof(rate));
                QuickPress(Engine::KeyCode::Digit1);
                PassTime(2);
            },
            framesPerSecond);
        WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 2);
        PassTime(coolDown + 1);
    }
}

std::string HandName(const testing::TestParamInfo<BarHand>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(ByEachHand, ThrownFromTheBar, testing::Values(BarHand::Key, BarHand::Click, BarHand::Tap),
                         HandName);

} // namespace
} // namespace Fenwyr
