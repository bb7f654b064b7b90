#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/keep_apart_on_screen.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

// A phone has no keyboard, so the keys are not listed on its screen, in either language.
TEST(SecondLook, APhoneIsNotShownTheKeyboardKeys) {
    Engine::Screen::SetResolution(1560, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    SavePicture("second_look_touch");
    EXPECT_FALSE(ShowsText("W A S D: walk"));
    EXPECT_FALSE(ShowsText("F1: hide these hints"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.5f);
    SavePicture("second_look_touch_tr");
    EXPECT_FALSE(ShowsText("W A S D: yürü"));
}

// The character panel that is open when the language changes speaks the new one at once: class and numbers alike.
TEST(SecondLook, AnOpenCharacterPanelChangesLanguageAtOnce) {
    EnterTown("Warrior");
    PressKey(KeyCode::C);
    PassTime(0.5f);
    ASSERT_TRUE(ShowsText("Extra bag slots: 30"));
    ASSERT_TRUE(ShowsText("Warrior"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.1f);
    SavePicture("second_look_character_tr");
    EXPECT_TRUE(ShowsText("Ek çanta yeri: 30"));
    EXPECT_FALSE(ShowsText("Extra bag slots"));
    EXPECT_TRUE(ShowsText("Savaşçı"));
}

// A trade offered to a fallen player waits behind the death panel, whose button still takes the player to town.
TEST(SecondLook, ATradeRequestLeavesTheDeathPanelUsable) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    guest.Do([] { ArriveIn("Drykeel"); });
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    other.SetCurrentHp(0);
    other.Killed(EntityInfo::Empty);
    guest.Do([] { WaitUntil([] { return ShowsText("You have fallen"); }, 10); });
    PassTime(2);
    ASSERT_TRUE(host.Dealing().CallCmdSendDealingRequest(other.GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 10);
        PassTime(9);
        SavePicture("second_look_dead_trade");
        Click("Respawn in safety");
        WaitUntil([] { return !Me().IsDead(); }, 10);
    });
}

bool TargetFrameShown() {
    return FindWidget("Gameplay/TargetCharacter") != nullptr;
}

// A guest felled by the foe it had chosen rises again with nothing chosen: the target frame no longer shows that foe.
TEST(SecondLook, AGuestRisesAgainWithoutTheFoeThatFelledIt) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    guest.Do([] { ArriveIn("Drykeel"); });
    const BaseMonsterCharacterEntity& foe =
        Spawn("templates/monsters/silt_nipper", other.Position() + Vector3(4, 0, -2));
    PassTime(1);
    guest.Do([] {
        PassTime(0.5f);
        Click(OnScreen(*Engine::Scenes::Find<BaseMonsterCharacterEntity>()));
        WaitUntil(TargetFrameShown, 5);
    });
    other.SetCurrentHp(0);
    other.Killed(foe.GetInfo());
    guest.Do([] {
        WaitUntil([] { return ShowsText("You have fallen"); }, 10);
        PassTime(0.5f);
        EXPECT_FALSE(TargetFrameShown());
        PassTime(10);
        Click("Respawn here");
        WaitUntil([] { return !Me().IsDead(); }, 10);
        PassTime(1);
        SavePicture("second_look_risen_guest");
        EXPECT_FALSE(TargetFrameShown()) << "the foe that felled the guest is still chosen";
    });
}

/// The plate over a character, if it is drawn.
UICharacterEntity* ShownPlateOf(const BaseCharacterEntity& character) {
    for (UICharacterEntity* plate : Engine::Scenes::FindAll<UICharacterEntity>()) {
        if (plate->Entity() == &character && plate->IsPlateShown()) {
            return plate;
        }
    }
    return nullptr;
}

/// Where a plate that hangs in the world, or a widget of one, lies on the screen.
Engine::Rect ScreenBoxOf(const Engine::Node& widget) {
    const auto corners = widget.FindComponent<Engine::RectTransform>()->WorldCorners();
    Vector2 low = OnScreen(corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = glm::min(low, OnScreen(corner));
        high = glm::max(high, OnScreen(corner));
    }
    return Engine::Rect::FromMinMax(low, high);
}

Engine::Rect ScreenBoxOf(const UICharacterEntity& plate) {
    return ScreenBoxOf(plate.GetNode());
}

// Monsters of a pack that stand a few steps apart can each be read, and a pack far off does not crowd the screen.
TEST(SecondLook, APackOfMonstersShowsPlatesThatKeepApart) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(1);
    const Vector3 ahead = hero.Position() + Vector3(0, 0, 7);
    std::vector<BaseMonsterCharacterEntity*> pack;
    for (const float across : {-3.0f, 0.0f, 3.0f}) {
        pack.push_back(&Spawn("templates/monsters/cockle_hopper", ahead + Vector3(across, 0, 0)));
    }
    BaseMonsterCharacterEntity& far = Spawn("templates/monsters/cockle_hopper", hero.Position() + Vector3(0, 0, 22));
    PassTime(0.5f);
    SavePicture("second_look_pack");
    // Three steps of ground where the pack stands, on the screen.
    const float steps = std::abs(OnScreen(ahead + Vector3(3, 0, 0)).x - OnScreen(ahead).x);
    for (const BaseMonsterCharacterEntity* monster : pack) {
        const UICharacterEntity* plate = ShownPlateOf(*monster);
        ASSERT_TRUE(plate);
        // The plate hangs in the world, so its width on the screen is that of its corners.
        const auto corners = plate->GetNode().FindComponent<Engine::RectTransform>()->WorldCorners();
        EXPECT_LT(std::abs(OnScreen(corners[2]).x - OnScreen(corners[1]).x), steps);
        EXPECT_GE(std::abs(OnScreen(corners[1]).y - OnScreen(corners[0]).y), 14.0f);
    }
    EXPECT_FALSE(ShownPlateOf(far));
}

// Two players who stand side by side each have a plate of their own, and both names can be read, on either screen.
TEST(SecondLook, PlayersSideBySideEachHaveAPlateToRead) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    PassTime(0.5f);
    SavePicture("second_look_side_by_side");
    const UICharacterEntity* own = ShownPlateOf(host);
    const UICharacterEntity* theirs = ShownPlateOf(other);
    ASSERT_TRUE(own && theirs);
    EXPECT_NE(own, theirs);
    EXPECT_FALSE(ScreenBoxOf(*own).Overlaps(ScreenBoxOf(*theirs)));
    EXPECT_TRUE(ShowsText("Hero"));
    EXPECT_TRUE(ShowsText("Guest"));
    guest.Do([] {
        PassTime(0.5f);
        SavePicture("second_look_side_by_side_guest");
        std::vector<const UICharacterEntity*> plates;
        for (const BasePlayerCharacterEntity* player : Engine::Scenes::FindAll<BasePlayerCharacterEntity>()) {
            if (const UICharacterEntity* plate = ShownPlateOf(*player)) {
                plates.push_back(plate);
            }
        }
        ASSERT_EQ(plates.size(), 2u);
        EXPECT_FALSE(ScreenBoxOf(*plates[0]).Overlaps(ScreenBoxOf(*plates[1])));
    });
}

// What one kill leaves lies in a heap, and each name over it can still be read.
TEST(SecondLook, TheLabelsOfAKillsLootDoNotPileUp) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(1);
    BaseMonsterCharacterEntity& prey = Spawn("templates/monsters/cockle_hopper", hero.Position() + Vector3(0, 0, 6));
    const std::vector<std::string> loot{"Driftwood", "Bilge Iron", "Caulker's Pitch", "Driftwood", "Bilge Iron"};
    for (const std::string& item : loot) {
        ItemDropEntity::Drop(prey, RewardGivenType::KillMonster, CharacterItem::Create(IdOf(item), 1, 1));
    }
    prey.GetNode().SetActive(false);
    std::vector<Engine::Node*> labels;
    WaitUntil([&] {
        labels.clear();
        for (const ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
            if (drop->itemOwnerNameText && !drop->itemOwnerNameText->text.empty()) {
                labels.push_back(&drop->itemOwnerNameText->GetNode());
            }
        }
        return labels.size() == loot.size();
    });
    PassTime(0.5f);
    SavePicture("second_look_loot");
    std::vector<Engine::Rect> boxes;
    for (const Engine::Node* label : labels) {
        const auto* keeper = label->FindComponent<Engine::KeepApartOnScreen>();
        ASSERT_TRUE(keeper && keeper->ScreenBox());
        boxes.push_back(*keeper->ScreenBox());
    }
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        for (std::size_t other = index + 1; other < boxes.size(); ++other) {
            EXPECT_FALSE(boxes[index].Overlaps(boxes[other])) << labels[index]->Parent()->name << " and " << other;
        }
    }
}

// A stone of the shoals has a long name: its plate gives it its own level and keeps the two apart.
TEST(SecondLook, ALongNameStandsApartFromItsLevel) {
    EnterTown("Warrior");
    TravelTo("Wrackweed Shoals", {-48, 0, 38});
    PassTime(1);
    BaseMonsterCharacterEntity* stone = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->GetNode().name == "Near Stone") {
            stone = monster;
        }
    }
    ASSERT_TRUE(stone);
    const UICharacterEntity* plate = ShownPlateOf(*stone);
    ASSERT_TRUE(plate);
    SavePicture("second_look_stone");
    EXPECT_EQ(plate->uiTextLevel->GetText(), "Lv: 14");
    const Engine::Node& level = plate->uiTextLevel->GetNode();
    const Engine::Node& title = plate->uiTextTitle->GetNode();
    EXPECT_FALSE(ScreenBoxOf(level).Overlaps(ScreenBoxOf(title)));
    // Neither is squeezed below what its text needs: the level keeps its line, the name wraps within its width.
    const Engine::Rect levelBox = level.FindComponent<Engine::RectTransform>()->LocalRect();
    const Engine::Rect titleBox = title.FindComponent<Engine::RectTransform>()->LocalRect();
    EXPECT_GE(levelBox.width + 0.5f, level.FindComponent<Engine::Label>()->ContentWidth());
    EXPECT_GE(titleBox.height + 0.5f, title.FindComponent<Engine::Label>()->ContentHeight(titleBox.width));
    // Each fits the plate.
    const Engine::Rect box = ScreenBoxOf(*plate);
    EXPECT_TRUE(box.Contains(ScreenBoxOf(level).Center()) && box.Contains(ScreenBoxOf(title).Center()));
}

// An NPC's name and the plate of a player who stands beside it can both be read.
TEST(SecondLook, AnNpcsNameKeepsClearOfAPlayersPlate) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    hero.Teleport(nuvela.GetNode().Position() + Vector3(1.2f, 0, 0), hero.GetNode().Rotation(), false);
    PassTime(1);
    const UINpcEntity* npcPlate = nullptr;
    for (const UINpcEntity* plate : Engine::Scenes::FindAll<UINpcEntity>()) {
        if (plate->Entity() == &nuvela) {
            npcPlate = plate;
        }
    }
    const UICharacterEntity* own = ShownPlateOf(hero);
    ASSERT_TRUE(npcPlate && own);
    SavePicture("second_look_npc_beside");
    EXPECT_FALSE(ScreenBoxOf(npcPlate->uiTextTitle->GetNode()).Overlaps(ScreenBoxOf(*own)));
}

// Loot between the camera and the player reads as small as loot farther off, and does not cover the hotkey bar.
TEST(SecondLook, ALootLabelNearTheCameraKeepsItsSize) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(1);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    const auto labelHeight = [](const ItemDropEntity& drop) {
        const auto* keeper = drop.itemOwnerNameText->GetNode().FindComponent<Engine::KeepApartOnScreen>();
        return keeper && keeper->ScreenBox() ? keeper->ScreenBox()->height : 0.0f;
    };
    const Vector3 ahead = Math::Flattened(camera.GetNode().Forward());
    std::vector<ItemDropEntity*> drops;
    BaseMonsterCharacterEntity& prey = Spawn("templates/monsters/cockle_hopper", hero.Position() + ahead * 3.0f);
    for (int drop = 0; drop < 2; ++drop) {
        ItemDropEntity::Drop(prey, RewardGivenType::KillMonster, CharacterItem::Create(IdOf("Driftwood"), 1, 1));
    }
    prey.GetNode().SetActive(false);
    WaitUntil([&] {
        drops.clear();
        for (ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
            if (drop->itemOwnerNameText && !drop->itemOwnerNameText->text.empty()) {
                drops.push_back(drop);
            }
        }
        return drops.size() == 2;
    });
    drops[0]->GetNode().SetPosition(camera.GetNode().Position() + camera.GetNode().Forward() * 2.2f -
                                    Vector3(0, 1.2f, 0));
    drops[1]->GetNode().SetPosition(hero.Position() + ahead * 4.0f);
    PassTime(0.5f);
    SavePicture("second_look_loot_near");
    ASSERT_GT(labelHeight(*drops[1]), 0.0f);
    EXPECT_LT(labelHeight(*drops[0]), 2.0f * labelHeight(*drops[1]));
}

/// Server: moves a character over the ground so that its plate stands at a point of the screen.
void PutPlateAt(BaseCharacterEntity& character, Vector2 point) {
    const Engine::Camera& camera = *Controller().GameplayCamera();
    for (int round = 0; round < 3; ++round) {
        const UICharacterEntity* plate = ShownPlateOf(character);
        const Vector2 above = plate ? ScreenBoxOf(*plate).Center() - OnScreen(character.Position()) : Vector2(0, 60);
        const Ray ray = camera.ScreenPointToRay(point - above);
        const Vector3 ground = ray.PointAt((character.Position().y - ray.origin.y) / ray.direction.y);
        character.Teleport(ground, character.GetNode().Rotation(), false);
        PassTime(0.6f);
    }
}

/// The largest change of any colour of any pixel of a screen rectangle.
int LargestChange(const Engine::Picture& before, const Engine::Picture& after, const Engine::Rect& area) {
    int largest = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Max().x); ++x) {
            // Pictures run from the top, the screen from the bottom.
            const Engine::Pixel& one = before.At(x, before.height - 1 - y);
            const Engine::Pixel& other = after.At(x, after.height - 1 - y);
            largest =
                std::max({largest, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        }
    }
    return largest;
}

// The panels of the screen lie over the world, and over the plates that hang in it: a plate behind the quest tracker,
// the ping and frame rate or the chat cannot be read through them, nor run into the chat's lines.
TEST(SecondLook, TheHeadsUpPanelsHideThePlatesBehindThem) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(8);
    for (const char* panel : {"Gameplay/QuestTracker", "Corner/Network", "Gameplay/Chat"}) {
        BaseMonsterCharacterEntity& monster = Spawn("templates/monsters/cockle_hopper", hero.Position());
        PassTime(0.6f);
        ASSERT_TRUE(ShownPlateOf(monster));
        // Far enough to stand behind any panel, as a player's plate is seen from farther than a monster's.
        ShownPlateOf(monster)->visibleDistance = 30;
        const Engine::Rect box = WidgetNamed(panel).FindComponent<Engine::RectTransform>()->WorldRect();
        // Less the rounded corners, which the world shows through.
        const Engine::Rect area{box.x + 8, box.y, box.width - 16, box.height};
        PutPlateAt(monster, area.Center());
        const UICharacterEntity* plate = ShownPlateOf(monster);
        ASSERT_TRUE(plate && ScreenBoxOf(*plate).Overlaps(area)) << panel;
        SavePicture("second_look_behind_" + WidgetNamed(panel).name);
        const Engine::Picture shown = *Engine::Drawing::Capture();
        plate->GetNode().FindComponent<Engine::Canvas>()->SetEnabled(false);
        const Engine::Picture hidden = *Engine::Drawing::Capture();
        EXPECT_LT(LargestChange(shown, hidden, ScreenBoxOf(*plate).Intersection(area)), 3) << panel;
        monster.GetNode().SetActive(false);
        PassTime(0.6f);
    }
}

/// Opens the bag and an item's details as a finger or a mouse does, puts a monster's plate behind the middle of the
/// details, where the player reads, and expects no pixel there to change when the plate goes.
void ExpectAnItemsDetailsToHideThePlateBehindThem(bool usesTouch) {
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {30, 0, 0});
    PassTime(8);
    if (usesTouch) {
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        Tap("TouchMenu/OpenBag");
    } else {
        PressKey(Engine::KeyCode::I);
    }
    WaitUntil([] { return FindWidget("Items/Bag/TitleBar/Close") != nullptr; }, 2);
    if (usesTouch) {
        Tap(BagCellOf("Kelp Broth"));
    } else {
        Click(BagCellOf("Kelp Broth"));
    }
    WaitUntil([] { return FindWidget("Bag/Details/Description") != nullptr; }, 2);
    BaseMonsterCharacterEntity& monster = Spawn("templates/monsters/cockle_hopper", hero.Position());
    PassTime(0.6f);
    ASSERT_TRUE(ShownPlateOf(monster));
    ShownPlateOf(monster)->visibleDistance = 30;
    const Engine::Rect box = WidgetNamed("Bag/Details").FindComponent<Engine::RectTransform>()->WorldRect();
    const Engine::Rect area{box.x + 8, box.y + 8, box.width - 16, box.height - 16};
    PutPlateAt(monster, area.Center());
    const UICharacterEntity* plate = ShownPlateOf(monster);
    ASSERT_TRUE(plate && ScreenBoxOf(*plate).Overlaps(area));
    SavePicture(usesTouch ? "second_look_behind_details_touch" : "second_look_behind_details");
    const Engine::Picture shown = *Engine::Drawing::Capture();
    plate->GetNode().FindComponent<Engine::Canvas>()->SetEnabled(false);
    const Engine::Picture hidden = *Engine::Drawing::Capture();
    EXPECT_LT(LargestChange(shown, hidden, ScreenBoxOf(*plate).Intersection(area)), 3);
}

// The panels that a player reads lie over the world and the plates in it: a plate behind an item's details cannot be
// seen through its words nor through the empty place above its buttons, on a phone and with a mouse.
TEST(SecondLook, AnItemsDetailsHideThePlateBehindThemOnAPhone) {
    ExpectAnItemsDetailsToHideThePlateBehindThem(true);
}

TEST(SecondLook, AnItemsDetailsHideThePlateBehindThemWithAMouse) {
    ExpectAnItemsDetailsToHideThePlateBehindThem(false);
}

} // namespace
} // namespace Fenwyr
