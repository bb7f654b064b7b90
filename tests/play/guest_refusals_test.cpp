/*
 * Taps at places where the game has nothing to do and waits for the sentence that explains it on
 * the guest's screen. Each entry of kTaps joins a function run in the guest's process to the
 * English and the Turkish text it must bring up. SayWhy starts host and guest, lays two stacks
 * beside the guest, and hands the function its language and frame rate packed into one string. The
 * functions wait for the widgets they need first and slow the frames only afterwards.
 */
#include "core/text/language_manager.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/items/view/ui_character_item.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

// Taps of a guest on a phone that the game cannot carry out: each says why, in the guest's language.

namespace Fenwyr {
namespace {

using namespace Testing;

/// In the guest's process: "LANGUAGE RATE", as the peer passes it along.
float RateOf(const std::string& languageAndRate) {
    // For "TR 15" the space is at 2, so the text from 3 on is read as 15. With no space the whole
    // string would be parsed, and std::stof throws when it starts with letters.
    return std::stof(languageAndRate.substr(languageAndRate.find(' ') + 1));
}

/// Opens the equipment window by the touch menu and taps one of its slots quickly.
void TapInTheEquipment(const std::string& languageAndRate, const std::string& slot) {
    Tap("Gameplay/MenuButton");
    Tap("TouchMenu/OpenEquipment");
    WaitUntil([&] { return FindWidget(slot) != nullptr; }, 3);
    // Made once the window is open, so the menu taps run at the ordinary rate and only the tap
    // under test meets slow frames.
    const SlowFrames slow(RateOf(languageAndRate));
    QuickTap(slot);
}

void TapAnEmptyRingSlot(const std::string& languageAndRate) {
    TapInTheEquipment(languageAndRate, "Equipment/Ring2");
}

// Slot names count the sets from zero: Right1 belongs to what the expected text calls weapon set
// 2.
void TapAnEmptyMainHandOfTheSecondSet(const std::string& languageAndRate) {
    TapInTheEquipment(languageAndRate, "Equipment/Right1");
}

// Opens no window first, unlike the two above: this slot is looked for on the play screen itself.
void TapAnEmptyHandOfTheOtherWeaponSet(const std::string& languageAndRate) {
    WaitUntil([] { return FindWidget("WeaponSets/Other/SetRightHand") != nullptr; }, 3);
    const SlowFrames slow(RateOf(languageAndRate));
    QuickTap("WeaponSets/Other/SetRightHand");
}

/// With the driftwood and the fish listed, takes the driftwood, whose cell is then left empty, taps that cell and then
/// Take, as a hand that reached for the next row where it had stood.
void TakeAfterTappingTheCellOfAStackTaken(const std::string& languageAndRate) {
    WaitUntil([] { return FindWidget("PickUp/Buttons/Take") && ListedCell("Driftwood") && ListedCell("Raw Fish"); }, 5);
    const SlowFrames slow(RateOf(languageAndRate));
    // Kept before the take, because ListedCell gives null once the stack is gone.
    const Vector2 stood = Engine::RectTransform::Of(*ListedCell("Driftwood")).WorldRect().Center();
    QuickTap(*ListedCell("Driftwood"));
    // Two frames at rate 5, six at rate 15, between choosing the cell and pressing Take.
    PassTime(0.4f);
    QuickTap("PickUp/Buttons/Take");
    StepUntil([] { return ListedCell("Driftwood") == nullptr; });
    PassTime(1);
    // The same sentence told any earlier would satisfy the final wait, so it is dropped before the
    // taps that must cause it.
    ForgetTold(UITextKeys::UI_ERROR_CHOOSE_LOOT_FIRST);
    QuickTap(stood);
    PassTime(0.4f);
    QuickTap("PickUp/Buttons/Take");
}

struct Tapped {
    const char* name;
    void (*provoke)(const std::string& languageAndRate);
    const char* english;
    const char* turkish;
};

const Tapped kTaps[] = {
    {"AnEmptyEquipmentSlot", TapAnEmptyRingSlot,
     "Nothing is worn here. To wear a piece, choose it in the bag, then Equip.",
     "Burada takılı bir şey yok. Bir parçayı takmak için onu çantada seç, sonra Kuşan'a bas."},
    {"AnEmptyHandOfTheSecondSetInTheEquipment", TapAnEmptyMainHandOfTheSecondSet,
     "Nothing is held in this hand of weapon set 2. To fill it, carry a weapon or shield from the bag onto it, or tick "
     "2 "
     "below the sets, then choose one in the bag and Equip.",
     "2. silah takımının bu elinde bir şey yok. Doldurmak için çantadan bir silah ya da kalkanı üstüne taşı ya da "
     "takımların altındaki 2 kutusunu işaretle, sonra çantada birini seç ve Kuşan'a bas."},
    {"AnEmptyHandOfTheOtherWeaponSet", TapAnEmptyHandOfTheOtherWeaponSet,
     "Nothing is held in this hand of the other weapon set. To fill it, switch to that set with the button beside it, "
     "then choose a weapon or shield in the bag and Equip.",
     "Öbür silah takımının bu elinde bir şey yok. Onu doldurmak için yanındaki düğmeyle o takıma geç, sonra çantada "
     "bir silah ya da kalkan seç ve Kuşan'a bas."},
    {"TakeAfterTheCellOfAStackTaken", TakeAfterTappingTheCellOfAStackTaken, "Choose what to take first.",
     "Önce ne alacağını seç."},
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Tapped& tapped, std::ostream* out) {
    *out << tapped.name;
}

class GuestRefusals : public testing::TestWithParam<std::tuple<Tapped, const char*, int>> {};

TEST_P(GuestRefusals, SayWhy) {
    const auto& [tapped, language, framesPerSecond] = GetParam();
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    const BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    guest.Do(
        [](const std::string& language) {
            LanguageManager::ChangeLanguage(language);
            KeepGameMessages();
        },
        language);
    PassTime(1);
    // Dropped for each case, though only the Take case uses them; the differing distances keep the
    // stacks apart.
    DropOnTheGround("Driftwood", visitor.Position() + visitor.GetNode().Right() * 0.3f);
    DropOnTheGround("Raw Fish", visitor.Position() + visitor.GetNode().Right() * 0.6f);
    guest.Do(tapped.provoke, fmt::format("{} {}", language, framesPerSecond));
    // Compared as a string_view, since == on two const char* would compare addresses.
    const std::string expected = std::string_view(language) == "TR" ? tapped.turkish : tapped.english;
    guest.Do([](const std::string& text) { WaitUntil([&] { return ShowsText(text); }, 3); }, expected);
}

INSTANTIATE_TEST_SUITE_P(Each, GuestRefusals,
                         testing::Combine(testing::ValuesIn(kTaps), testing::Values("ENG", "TR"),
                                          testing::Values(5, 15)),
                         [](const auto& info) {
                             // Gives names such as AnEmptyEquipmentSlot_TRAt5, so each entry's
                             // name must be unique and hold only letters, digits or underscores.
                             return fmt::format("{}_{}At{}", std::get<0>(info.param).name, std::get<1>(info.param),
                                                std::get<2>(info.param));
                         });

} // namespace
} // namespace Fenwyr
