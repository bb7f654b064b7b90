#include "core/text/language_manager.hpp"
#include "entities/combat/actions/use_skill_component.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Nothing can be attacked from a safe area, so an attack skill used there is refused with the plain attack's words
// before it costs anything; a skill that is no attack is used there as anywhere.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kNoAttack = "Nothing can be attacked from a safe area.";
constexpr const char* kNoAttackTr = "Güvenli bölgeden hiçbir şeye saldırılamaz.";

bool IsCoolingDown(const BasePlayerCharacterEntity& hero, std::string_view skill) {
    return IndexOfSkillUsage(hero, SkillUsageType::Skill, IdOf(skill)) >= 0;
}

struct SkillRow {
    const char* className;
    const char* skill;
    BarHand hand;
    /// An attack, which is refused; otherwise it is used.
    bool isAttack;
};

class SkillInTown : public testing::TestWithParam<std::tuple<SkillRow, const char*>> {};

// A skill on the bar, used in the town by a one-frame key press, click or tap at 5 and 15 frames a second.
TEST_P(SkillInTown, IsRefusedBeforeItCostsAnythingOnlyWhenItIsAnAttack) {
    const auto& [row, language] = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown(row.className, Options{.usesTouch = row.hand == BarHand::Tap});
    LanguageManager::ChangeLanguage(language);
    ASSERT_TRUE(hero.IsInSafeArea());
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, row.skill);
    WaitUntil([&] { return FindWidget(FirstHotbarSlot(row.hand)) != nullptr; }, 5);
    PassTime(1);
    const std::string refusal = std::string_view(language) == "TR" ? kNoAttackTr : kNoAttack;
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        WaitUntil([&] { return !ShowsText(refusal) && !IsCoolingDown(hero, row.skill); }, 40);
        hero.SetCurrentMp(hero.MaxMp());
        PassTime(0.5f);
        const SlowFrames slow(framesPerSecond);
        UseFirstHotbarSlot(row.hand);
        if (row.isAttack) {
            // Mana comes back quickly in the town: the least it fell to tells what was spent.
            int least = hero.CurrentMp();
            bool isTold = false;
            for (int frame = 0; frame < static_cast<int>(framesPerSecond * 3); ++frame) {
                StepFrames(1);
                least = std::min(least, hero.CurrentMp());
                isTold |= ShowsText(refusal);
            }
            EXPECT_TRUE(isTold) << "the press said nothing";
            EXPECT_EQ(least, hero.MaxMp()) << "mana spent on nothing";
            EXPECT_FALSE(IsCoolingDown(hero, row.skill)) << "cooling down from nothing";
        } else {
            EXPECT_TRUE(HoldsWithin([&] { return IsCoolingDown(hero, row.skill); }, 4)) << "not used";
            EXPECT_LT(hero.CurrentMp(), hero.MaxMp());
            EXPECT_FALSE(ShowsText(refusal));
        }
    }
}

void PrintTo(const SkillRow& row, std::ostream* out) {
    *out << row.skill;
}

INSTANTIATE_TEST_SUITE_P(Each, SkillInTown,
                         testing::Combine(testing::Values(SkillRow{"Warrior", "Keelsplitter", BarHand::Key, true},
                                                          SkillRow{"Warrior", "Keelsplitter", BarHand::Click, true},
                                                          SkillRow{"Warrior", "Keelsplitter", BarHand::Tap, true},
                                                          SkillRow{"Sura", "Wickburst", BarHand::Key, true},
                                                          SkillRow{"Sura", "Wickburst", BarHand::Tap, true},
                                                          SkillRow{"Shaman", "Sweetwater", BarHand::Key, false},
                                                          SkillRow{"Shaman", "Sweetwater", BarHand::Tap, false}),
                                          testing::Values("ENG", "TR")),
                         [](const auto& info) {
                             const SkillRow& row = std::get<0>(info.param);
                             std::string skill = row.skill;
                             return skill + "By" + NameOf(row.hand) + "_" + std::get<1>(info.param);
                         });

/// The least mana that the host's copy of the guest falls to while the guest does this.
int LeastManaWhile(Peer& guest, const BasePlayerCharacterEntity& visitor, void (*action)()) {
    int least = visitor.CurrentMp();
    guest.Do(action);
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        least = std::min(least, visitor.CurrentMp());
    }
    return least;
}

// A guest in the town is refused an attack skill by its own key, and the host, whose copy spends the mana and starts
// the wait, refuses it too when the guest's request comes without its own check.
TEST(SkillInTownOnAGuest, CostsNothingOnTheHostWhenItIsAnAttack) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    PassTime(1);
    ASSERT_TRUE(visitor.IsInSafeArea());
    visitor.SetCurrentMp(visitor.MaxMp());
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, "TR");
    guest.Do([] {
        Me().CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Keelsplitter");
        WaitUntil([] { return FindWidget("HotkeyBar/Hotkey1") != nullptr; }, 5);
        PassTime(1);
    });
    EXPECT_EQ(LeastManaWhile(guest, visitor,
                             [] {
                                 const SlowFrames slow(5);
                                 QuickPress(Engine::KeyCode::Digit1);
                             }),
              visitor.MaxMp())
        << "by the key";
    EXPECT_FALSE(IsCoolingDown(visitor, "Keelsplitter")) << "by the key";
    EXPECT_EQ(guest.Ask([] { return std::string(ShowsText(kNoAttackTr) ? "told" : "silent"); }), "told");
    EXPECT_EQ(LeastManaWhile(guest, visitor,
                             [] {
                                 BasePlayerCharacterEntity& me = Me();
                                 me.FindComponent<DefaultCharacterUseSkillComponent>()->CallCmdUseSkill(
                                     me.Manager()->ServerTimestamp(), IdOf("Keelsplitter"), false, 0, {}, 1);
                             }),
              visitor.MaxMp())
        << "by a request without the guest's check";
    EXPECT_FALSE(IsCoolingDown(visitor, "Keelsplitter")) << "by a request without the guest's check";
}

} // namespace
} // namespace Fenwyr
