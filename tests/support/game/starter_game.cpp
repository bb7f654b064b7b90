/*
 * Starts the full game for a test, makes characters, moves them between maps and works NPCs,
 * windows and the hotbar on their behalf. A test starts the game first, then hosts or plays alone,
 * and only then uses the helpers that reach for `Me()` or the network. Most actions are followed
 * by a wait, either for a fixed time or until a condition holds, so that the next step finds their
 * result. Lookups of map objects and widgets mostly throw by name, which makes a missing one show
 * up as a clear test error.
 */
#include "support/game/starter_game.hpp"

#include "characters/new_character.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/generic_utils.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/text/json.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/player.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/story/ui_character_quest.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

void StartStarterGame(const Options& options, std::string_view settings) {
    StartGame(options, [settings] {
        // Faults are logged, which fails the test.
        (void)Content::Apply(*Content::Find<Node>("templates/system/game_instance")->FindComponent<GameInstance>(),
                             *Json::Parse(settings));
    });
    WaitUntil([] { return Scenes::ActiveName() == "home"; });
    // Port 0 lets the system choose, so the real number must be read from the running server, as
    // `AdmitDeckhand` does.
    GameInstance::Singleton()->networkSetting->networkPort = 0;
    // A host answers searches on a free port of its own, so that no test holds the game's port for another test or
    // for a game played beside it. A test that searches gives host and guest one port. Searches stay on this machine.
    Network().CacheDiscovery().broadcastPort = 0;
    Network().CacheDiscovery().broadcastAddress = "127.255.255.255";
}

PlayerCharacterData& NewDeckhand(std::string_view className, const std::string& name) {
    // Characters are never removed, and a deque does not move its elements when it grows at the
    // end, so each returned reference lasts as long as the process.
    static std::deque<PlayerCharacterData> s_characters;

    // The class name is lowered for the path only: "Warrior" gives
    // "templates/players/warrior_broad", while `IdOf` gets the name as it was passed.
    const std::string entity = "templates/players/" + Text::ToLower(className) + "_broad";
    PlayerCharacterData& character = s_characters.emplace_back();
    character.SetId(GenericUtils::GetUniqueId());
    SetNewPlayerCharacterData(character, name, IdOf(className), NetworkIdentity::HashOf(entity), IdOf("Netmenders"));
    return character;
}

BasePlayerCharacterEntity& EnterTown(std::string_view className, const Options& options) {
    StartStarterGame(options);
    return PlayAlone(NewDeckhand(className));
}

const Node& Landmark(std::string_view name) {
    for (const Node* root : Scenes::Roots()) {
        // Roots other than "Scenery" yield null and are passed over, so a node of the same name
        // elsewhere in the map is not found.
        if (const Node* landmark = root->name == "Scenery" ? root->FindChild(name) : nullptr) {
            return *landmark;
        }
    }
    throw std::runtime_error(fmt::format("This map has no {}", name));
}

const Node& LanternPost() {
    return Landmark("Lantern 1");
}

void LookPastLanternPost() {
    constexpr float kPlayerBeyondPost = 2.4f;
    constexpr float kZoom = 3.0f;
    constexpr float kPitch = 5.0f;
    // The square's middle is taken to be the origin, and height is ignored. A post at (10, 0, 0)
    // gives the direction (-1, 0, 0) and puts the player at x = 7.6. With the camera 3 behind that
    // player, the post ends up about 0.6 in front of the camera.
    const Node& post = LanternPost();
    // The post stands on a ring round the square, so the player stands between it and the square's middle.
    const Vector3 inwards = glm::normalize(Vector3(-post.Position().x, 0.0f, -post.Position().z));
    Me().Teleport(post.Position() + inwards * kPlayerBeyondPost, Math::LookRotation(inwards), false);
    for (FollowCameraControls* rig : Scenes::FindAll<FollowCameraControls>()) {
        // The minimap's camera looks straight down and is left alone.
        if (rig->xRotation < 89.0f) {
            // The camera takes its heading from the player's own, which sets it behind the player
            // with the post between them.
            rig->yRotation = Math::ToEuler(Math::LookRotation(inwards)).y;
            rig->xRotation = kPitch;
            rig->zoomDistance = kZoom;
        }
    }
    PassTime(1);
}

BasePlayerCharacterEntity& AdmitDeckhand(Peer& guest, const std::string& className, int port) {
    // The peer is handed a single string, so port and class travel together: "7000 Warrior" splits
    // into "7000" and "Warrior". A class name must therefore hold no space. The lambda captures
    // nothing, as it runs in the other process.
    const auto join = [](const std::string& portAndClass) {
        const std::vector<std::string> words = Text::Split(portAndClass, ' ');
        JoinHost(std::stoi(words[0]), NewDeckhand(words[1], "Guest"));
    };
    guest.Do(join, std::to_string(port != 0 ? port : Network().Server().Port()) + " " + className);
    return GuestHere(guest);
}

BasePlayerCharacterEntity& AdmitDeckhandBeside(Peer& guest, const BasePlayerCharacterEntity& host) {
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    other.Teleport(host.Position() + Vector3(1, 0, 0), Math::kIdentity, false);
    PassTime(1);
    return other;
}

BasePlayerCharacterEntity& ArriveIn(std::string_view mapName) {
    // Map, scene and player must all be right in the same check. A missing map or player only
    // means that the journey is not over yet, so the wait goes on.
    WaitUntil([mapName] {
        const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
        const BasePlayerCharacterEntity* player = Network().OwnCharacterEntity();
        return map && map->Id() == mapName && Scenes::ActiveName() == GetSceneInfo(map) && player &&
               !player->IsWarping();
    });
    PassTime(0.2f);
    // Looked up after the wait, because a reference taken before the warp belongs to the entity
    // that left.
    return Me();
}

BasePlayerCharacterEntity& TravelTo(const std::string& mapName, const Vector3& position) {
    Network().WarpCharacter(Me(), mapName, position, false, {});
    return ArriveIn(mapName);
}

const char* MapNow() {
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    return map ? map->Id().c_str() : "";
}

WarpPortalEntity& PortalTo(std::string_view mapName) {
    for (WarpPortalEntity* portal : Scenes::FindAll<WarpPortalEntity>()) {
        // A portal without a target map is skipped before its key is read.
        if (portal->warpToMapInfo && portal->warpToMapInfo->Id() == mapName) {
            return *portal;
        }
    }
    throw std::runtime_error("This map has no portal to " + std::string(mapName));
}

ItemDropEntity& DropOnTheGround(std::string_view item, const Vector3& place, const std::vector<std::string>& looters,
                                int amount) {
    const auto* prefab = Content::Find<Node>("templates/drops/item_drop")->FindComponent<ItemDropEntity>();
    // The item is made at level 1 with the whole amount in one stack; the last argument is the
    // drop's lifetime in seconds.
    ItemDropEntity* drop = ItemDropEntity::Drop(*prefab, place, Math::kIdentity, RewardGivenType::KillMonster,
                                                CharacterItem::Create(IdOf(item), 1, amount), looters, 60);
    if (!drop) {
        throw std::runtime_error(fmt::format("{} could not be dropped", item));
    }
    return *drop;
}

NpcEntity& NpcNamed(std::string_view title) {
    for (NpcEntity* npc : Scenes::FindAll<NpcEntity>()) {
        if (npc->entityTitle == title) {
            return *npc;
        }
    }
    throw std::runtime_error("This map has no " + std::string(title));
}

bool IsTalking() {
    const UINpcDialog* dialog = Scenes::Find<UINpcDialog>();
    return dialog && dialog->IsVisible();
}

void StandBy(const BaseGameEntity& entity) {
    constexpr float kDistance = 2.0f;

    // The player is put in front of the entity and turned towards it. An entity at the origin with
    // the forward direction (0, 0, 1) gets the player at (0, 0, 2), looking along (0, 0, -1).
    const Vector3 facing = entity.GetNode().Forward();
    Me().Teleport(entity.Position() + facing * kDistance, Math::LookRotation(-facing), false);
    PassTime(0.2f);
}

void AskAt(std::string_view npc, int menuIndex) {
    NpcEntity& entity = NpcNamed(npc);
    StandBy(entity);
    Me().NpcAction().CallCmdNpcActivate(entity.GetObjectId());
    PassTime(0.5f);
    // The first choice opens the service's page and the second confirms it, each with half a
    // second for the answer. The index is narrowed to a byte, so it must lie between 0 and 255.
    for (const int menu : {menuIndex, NpcDialog::CONFIRM_MENU_INDEX}) {
        Me().NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(menu));
        PassTime(0.5f);
    }
}

void OpenByHand(bool usesTouch, std::string_view menuEntry, Engine::KeyCode key, std::string_view shown) {
    if (usesTouch) {
        Tap("Gameplay/MenuButton");
        Tap(std::string(menuEntry));
    } else {
        PressKey(key);
    }
    WaitUntil([&] { return FindWidget(shown) != nullptr; }, 2);
}

void StayInTalkAt(std::string_view npc, std::uint8_t menu, std::string_view window) {
    NpcEntity& entity = NpcNamed(npc);
    StandBy(entity);
    Me().NpcAction().CallCmdNpcActivate(entity.GetObjectId());
    PassTime(0.5f);
    Me().NpcAction().CallCmdSelectNpcDialogMenu(menu);
    // No confirmation is sent here, unlike in `AskAt`, so the talk stays at the chosen entry while
    // the window opens.
    WaitUntil([&] { return FindWidget(window) != nullptr; }, 5);
}

NpcEntity& ClickInTalk(std::string_view npc, std::string_view entry) {
    NpcEntity& entity = NpcNamed(npc);
    StandBy(entity);
    Me().NpcAction().CallCmdNpcActivate(entity.GetObjectId());
    PassTime(0.5f);
    // Goes through the shown dialog by the entry's text instead of sending a menu index, so the
    // entry must be visible by now.
    Click(std::string(entry));
    PassTime(0.5f);
    return entity;
}

Engine::Node* ListedCell(std::string_view item) {
    for (UICharacterItem* cell : WidgetNamed("PickUp/Grid").FindAllInChildren<UICharacterItem>()) {
        // Cells that are switched off do not count, whatever item they hold.
        if (cell->GetNode().IsActive() && cell->GetCharacterItem().dataId == IdOf(item)) {
            return &cell->GetNode();
        }
    }
    return nullptr;
}

Engine::Node& JournalRowOf(const Quest& quest) {
    const Engine::Node& list = WidgetNamed("Quests/Journal/Content");
    for (UICharacterQuest* view : Engine::Scenes::FindAll<UICharacterQuest>()) {
        // The search covers the whole scene, so the parent check turns down a view of the same
        // quest that sits outside the journal's list.
        if (view->Data().dataId == quest.DataId() && view->GetNode().Parent() == &list) {
            return view->GetNode();
        }
    }
    throw std::runtime_error("the journal lists no " + quest.Id());
}

Engine::Node& BagCellOf(std::string_view item, std::optional<int> level) {
    UICharacterItemSelectionManager& manager =
        WidgetNamed("Bag").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const UICharacterItem& cell = *manager.Get(entry);
        const BaseItem* shown = cell.GetItem();
        // Without a level the first stack of the item wins; with one, a stack of another level is
        // passed over. A cell that shows no item gives null and is skipped.
        if (shown && shown->Id() == item && (!level || cell.GetCharacterItem().level == *level)) {
            return cell.GetNode();
        }
    }
    throw std::runtime_error("the bag shows no " + std::string(item));
}

void OpenOwnStorage() {
    StandBy(NpcNamed("Tallyman Tezbek"));
    AskTezbekForStorage();
}

// Each click waits for the text it needs, since the dialog's pages come one after another. The
// limit applies to each of the three waits, so the default of 30 allows about 90 seconds in total.
void AskTezbekForStorage(float limitSeconds) {
    Me().NpcAction().CallCmdNpcActivate(NpcNamed("Tallyman Tezbek").GetObjectId());
    WaitUntil([] { return FindText("My storage and my bank.") != nullptr; }, limitSeconds);
    Click("My storage and my bank.");
    WaitUntil([] { return FindText("Open Storage") != nullptr; }, limitSeconds);
    Click("Open Storage");
    WaitUntil([] { return FindWidget("Storage/Grid/Content/StorageCell") != nullptr; }, limitSeconds);
}

const char* NameOf(BarHand hand) {
    constexpr std::array<const char*, 3> kNames = {"Key", "Click", "Tap"};
    // The names are indexed by the enum's value, so they must stay in the order of `BarHand`.
    return kNames[static_cast<int>(hand)];
}

std::string FirstHotbarSlot(BarHand hand) {
    return hand == BarHand::Tap ? "TouchHotkeyBar/Hotkey1" : "HotkeyBar/Hotkey1";
}

void UseFirstHotbarSlot(BarHand hand) {
    switch (hand) {
    case BarHand::Key:
        QuickPress(Engine::KeyCode::Digit1);
        break;
    case BarHand::Click:
        ClickOnArrival(FirstHotbarSlot(hand));
        break;
    case BarHand::Tap:
        // A tap needs a point on the screen, so the slot's path is turned into its middle first.
        QuickTap(MiddleOf(FirstHotbarSlot(hand)));
        break;
    }
}

} // namespace Fenwyr::Testing
