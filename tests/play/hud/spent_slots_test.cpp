#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/wrappers.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// A hotbar slot whose item has all been used: what it shows, and what a key, a click or a tap on it then does.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Longer than a Sun Elixir cools down.
constexpr float kPastTheElixirsCooling = 6.5f;

struct Way {
    const char* name;
    bool usesTouch;
    float framesPerSecond;
    const char* language;
    /// Uses the slot at this path.
    std::function<void(const std::string& slot)> use;
    const char* refusal;
};

const Way kWays[] = {
    {"KeyAt5FramesASecond", false, 5, "ENG", [](const std::string&) { QuickPress(Engine::KeyCode::Digit1); },
     "You need 1 Sun Elixir for that."},
    {"ClickAt15FramesASecond", false, 15, "TR", [](const std::string& slot) { ClickOnArrival(slot); },
     "Bunun için 1 Güneş İksiri gerekir."},
    {"TapAt5FramesASecond", true, 5, "TR", [](const std::string& slot) { QuickTap(MiddleOf(slot)); },
     "Bunun için 1 Güneş İksiri gerekir."},
    {"TapAt15FramesASecond", true, 15, "ENG", [](const std::string& slot) { QuickTap(MiddleOf(slot)); },
     "You need 1 Sun Elixir for that."},
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

/// How strongly a graphic is drawn: its own alpha times that of every group that holds it.
float DrawnAlpha(const Engine::Image& image) {
    float alpha = image.GetColor().a;
    for (const Engine::Node* node = &image.GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->FindComponent<Engine::CanvasGroup>()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

struct SlotLook {
    bool showsIcon = false;
    float iconAlpha = 0.0f;
    std::string count;
};

SlotLook LookOf(const std::string& slot) {
    const Engine::Node* node = FindWidget(slot);
    const auto* hotkey = node ? node->FindComponent<UICharacterHotkey>() : nullptr;
    const UICharacterItem* view = hotkey ? hotkey->uiCharacterItem.Get() : nullptr;
    if (!view || !view->GetNode().IsActive() || !view->imageIcon) {
        return {};
    }
    const Engine::Image& icon = *view->imageIcon;
    const TextWrapper* count = view->uiTextStack.Get();
    return {.showsIcon = icon.GetNode().IsActive() && icon.GetSprite() != nullptr,
            .iconAlpha = DrawnAlpha(icon),
            .count = count && count->GetNode().IsActive() ? count->GetText() : std::string()};
}

class SpentSlots : public testing::TestWithParam<Way> {};

// The last Sun Elixir on the bar drunk by a key, a click or a tap: the slot keeps the elixir's icon, dimmed, with a
// count of 0, so that it reads as "none left" and not as an empty slot; using it again says what it needs, on a phone
// as on the desktop, rather than opening the assign window; and once more are had the slot shows them and drinks one.
TEST_P(SpentSlots, ShowTheItemDimmedWithNoneLeftAndSayWhatTheyNeed) {
    const Way& way = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = way.usesTouch});
    LanguageManager::ChangeLanguage(way.language);
    const std::string bar = way.usesTouch ? "TouchHotkeyBar" : "HotkeyBar";
    const std::string slot = bar + "/Hotkey1";
    Give(hero, "Sun Elixir", 1);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Sun Elixir");
    WaitUntil([&] { return LookOf(slot).count == "1"; }, 5);
    PassTime(0.5f);
    const SlowFrames slow(way.framesPerSecond);

    way.use(slot);
    WaitUntil([&] { return Held(hero, "Sun Elixir") == 0; }, 2);
    PassTime(1);
    const SlotLook spent = LookOf(slot);
    EXPECT_TRUE(spent.showsIcon) << "the slot looks empty";
    EXPECT_LT(spent.iconAlpha, 0.6f) << "the icon is not dimmed";
    EXPECT_EQ(spent.count, "0");

    way.use(slot);
    WaitUntil([&] { return ShowsText(way.refusal); }, 3);
    EXPECT_FALSE(FindWidget(bar + "/HotkeyAssigner")) << "the slot was taken for an empty one";
    EXPECT_EQ(Held(hero, "Sun Elixir"), 0);

    Give(hero, "Sun Elixir", 2);
    WaitUntil([&] { return LookOf(slot).count == "2"; }, 2);
    const SlotLook restocked = LookOf(slot);
    EXPECT_TRUE(restocked.showsIcon);
    EXPECT_FLOAT_EQ(restocked.iconAlpha, 1.0f) << "the icon stays dimmed";
    PassTime(kPastTheElixirsCooling);
    way.use(slot);
    WaitUntil([&] { return Held(hero, "Sun Elixir") == 1; }, 2);
}

// A slot whose elixirs are all drunk still shows the elixir, and carried onto another slot it goes there as a slot with
// elixirs does, the other's content coming back in its place; once more are had, the new slot drinks one.
TEST(SpentSlots, ASlotWithNoneLeftCarriedOntoAnotherMovesThere) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Sun Elixir", 1);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Sun Elixir");
    WaitUntil([] { return LookOf("HotkeyBar/Hotkey1").count == "1"; }, 5);
    PassTime(0.5f);
    QuickPress(Engine::KeyCode::Digit1);
    WaitUntil([] { return LookOf("HotkeyBar/Hotkey1").count == "0"; }, 3);

    Drag("HotkeyBar/Hotkey1", "HotkeyBar/Hotkey2");
    EXPECT_TRUE(HoldsWithin([&] { return SlotHolds(hero, "Hotkey2", "Sun Elixir"); }, 2)) << "the slot did not move";
    EXPECT_FALSE(SlotHolds(hero, "Hotkey1", "Sun Elixir"));
    EXPECT_EQ(LookOf("HotkeyBar/Hotkey2").count, "0");

    Give(hero, "Sun Elixir", 1);
    PassTime(kPastTheElixirsCooling);
    QuickPress(Engine::KeyCode::Digit2);
    EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Sun Elixir") == 0; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Each, SpentSlots, testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr
