/*
 * Covers the small parts of the heads-up display that react to the playing character: a looping
 * text, signs for a buff category, an action for the living, pictures chosen by weapon or class,
 * and the removal of views and touch areas. SetUp shows one node for each part and a few helper
 * nodes. The tests then change the player and read the nodes after stepping a frame or passing
 * time.
 */
#include "character_fixture.hpp"
#include "control/touch/mobile_areas.hpp"
#include "control/touch/mobile_control.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/frames.hpp"
#include "ui/character/heads_up/heads_up_parts.hpp"

namespace Fenwyr::Testing {
namespace {

class HeadsUp : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        Show(R"(
            {"name": "Loop", "components": {"Label": {}, "TextChangingLoop": {"uiText": ".", "settings": [
                {"text": {"defaultText": "first"}, "showDuration": 2},
                {"text": {"defaultText": "second", "languageSpecificTexts": [["TR", "ikinci"]]}, "showDuration": 3}]}}},
            {"name": "Potion", "components": {"BuffCategoryUIActivator": {"buffCategory": "Tonic", "appliedSignObjects": "Sign"}},
             "children": [{"name": "Sign"}]},
            {"name": "Button", "components": {"DoActionWhileAliveOnly": {
                "onAbleToDoAction": {"target": "Done", "action": "Activate"}}}},
            {"name": "Done", "active": false},
            {"name": "WeaponPicture", "components": {"Image": {}, "ImageBasedOnEquippedWeaponType": {
                "defaultSprite": "pictures/interface/disc.png",
                "variesSprites": [{"weaponType": "Cutlass", "sprite": "pictures/icons/kelp_broth.png"},
                                  {"weaponType": "Cutlass", "sprite": "pictures/icons/pilot_cutlass.png"}]}}},
            {"name": "ClassPicture", "components": {"Image": {}, "ImageBasedOnPlayingCharacterClass": {
                "defaultSprite": "pictures/interface/disc.png",
                "variesSprites": [{"characterClass": "Warrior", "sprite": "pictures/icons/pilot_cutlass.png"}]}}},
            {"name": "Touch", "components": {"UICharacterBuffs": {}, "MobileInputArea": {}, "DeleteUIComponentsFromChildren": {}},
             "children": [{"name": "Hidden", "active": false, "components": {"UIBuff": {}, "MobileSwipeArea": {}}}]})");
    }
};

// The loop lasts 2 + 3 = 5 seconds. Sampled at the start of each second it gives the first text at
// 0 and 1, the second at 2, 3 and 4, and the first again from 5 on.
TEST_F(HeadsUp, ATextLoopShowsEachTextForItsOwnTime) {
    std::vector<std::string> shown;
    for (int second = 0; second < 7; ++second) {
        shown.push_back(TextOf("Loop"));
        PassTime(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "first", "second", "second", "second", "first", "first"}));
}

TEST_F(HeadsUp, ABuffOfTheCategoryShowsItsSignsUnlessItComesFromAParty) {
    auto* tonic = Engine::Content::Find<BaseItem>("Kelp Broth");
    // The category is written into the loaded definition itself, so a buff that names this item by
    // its data id is found to be a tonic.
    tonic->category = "Tonic";
    // The party buff goes in first and must leave the sign hidden. Both buffs carry the same data
    // id, so their type alone makes the difference.
    player.Buffs().Add(CharacterBuff::Create(BuffType::PartySkillBuff, tonic->DataId()));
    StepFrames(1);
    EXPECT_FALSE(IsShown("Sign"));
    player.Buffs().Add(CharacterBuff::Create(BuffType::PotionBuff, tonic->DataId()));
    StepFrames(1);
    EXPECT_TRUE(IsShown("Sign"));
}

TEST_F(HeadsUp, AnActionOfTheLivingIsRefusedToTheDead) {
    player.SetCurrentHp(0);
    // The refused call leaves the target node inactive, and the same call after the hit points are
    // raised activates it. No other setting changes between the two.
    Get<DoActionWhileAliveOnly>("Button").DoAction();
    StepFrames(1);
    EXPECT_FALSE(IsShown("Done"));
    player.SetCurrentHp(5);
    Get<DoActionWhileAliveOnly>("Button").DoAction();
    StepFrames(1);
    EXPECT_TRUE(IsShown("Done"));
}

// A picture follows the kind of weapon in the right hand, or the class, and falls back to its default.
TEST_F(HeadsUp, PicturesFollowTheWeaponInTheRightHandAndTheClass) {
    // Steps a frame before reading, so the component can react to the change just made. An image
    // without a sprite gives an empty name, which fails the comparison instead of crashing.
    const auto pictureOf = [&](std::string_view image) {
        StepFrames(1);
        const auto& sprite = Get<Engine::Image>(image).GetSprite();
        return sprite ? sprite->name : std::string();
    };
    const CharacterItem cutlass = CharacterItem::Create(Data<BaseItem>("Pilot Cutlass"));
    EXPECT_EQ(pictureOf("WeaponPicture"), "disc");
    // The pair lists the right hand first. A cutlass in the second place is in the left hand, so
    // the default disc must stay.
    player.SetEquipWeapons({{}, cutlass});
    EXPECT_EQ(pictureOf("WeaponPicture"), "disc");
    // The later picture of one kind is the one kept.
    player.SetEquipWeapons({cutlass, {}});
    EXPECT_EQ(pictureOf("WeaponPicture"), "pilot_cutlass");

    // Warrior has an entry of its own in the list; Sura has none and falls back to the disc.
    for (const auto& [characterClass, picture] : {std::pair("Warrior", "pilot_cutlass"), std::pair("Sura", "disc")}) {
        player.SetDataId(Data<BaseGameData>(characterClass).DataId());
        EXPECT_EQ(pictureOf("ClassPicture"), picture) << characterClass;
    }
}

TEST_F(HeadsUp, ViewsAndTouchAreasAreTakenOffANodeAndItsChildrenButTheNodesStay) {
    // The removal must reach the inactive child as well as the node itself, and it looks for views
    // by their base class: UICharacterBuffs and UIBuff are both found as UIBase.
    Get<DeleteUIComponentsFromChildren>("Touch").DeleteUIComponents();
    EXPECT_EQ(NodeNamed("Touch").FindComponent<UIBase>(), nullptr);
    EXPECT_EQ(NodeNamed("Touch").FindComponent<MobileInputArea>(), nullptr);
    EXPECT_EQ(NodeNamed("Hidden").FindComponent<UIBase>(), nullptr);
    EXPECT_EQ(NodeNamed("Hidden").FindComponent<MobileSwipeArea>(), nullptr);
    // The component that does the removing is neither a view nor a touch area, so it survives its
    // own call.
    EXPECT_NE(NodeNamed("Touch").FindComponent<DeleteUIComponentsFromChildren>(), nullptr);
}

} // namespace
} // namespace Fenwyr::Testing
