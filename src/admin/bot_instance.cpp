/*
 * Plays the game unattended. OnStart takes the account from the command line and starts Login,
 * which works through the login, channel and character screens at fixed delays. Play then looks up
 * the game's own views, starts the automatic fight and keeps checking whether the character has
 * died. The public actions are offered by name through Describe; they use the views that Play has
 * stored and return quietly while what they need is absent.
 */
#include "admin/bot_instance.hpp"

#include "admin/default_gm_commands.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/front/player_controller.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/ui/ui_mmo_channel_list.hpp"
#include "online/ui/ui_mmo_character_list.hpp"
#include "online/ui/ui_mmo_login.hpp"
#include "ui/guides/ui_auto_play.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/hud/ui_dead.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "BotInstance";
// How far around the character MoveRandomly looks for something to walk to.
constexpr float kWanderRange = 100;

// Raises the button's click event directly, without pointer input. A reference that was never set
// arrives as null and is skipped.
void Click(Engine::Button* button) {
    if (button) {
        button->onClick.Raise();
    }
}

} // namespace

void BotInstance::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    // Lists the references that are set from outside. The account, the chat lines and the views
    // found by Play are left out, because the code fills them at run time.
    FENWYR_FIELDS(fields, mmoNetworkSetting, uIMmoLogin, uIMmoChannelList, uIMmoCharacterList, startButton,
                  selectChannelButton);
    fields.Action("PerformRandomAction", this, &BotInstance::PerformRandomAction);
    fields.Action("MoveRandomly", this, &BotInstance::MoveRandomly);
    fields.Action("StartAutoFarm", this, &BotInstance::StartAutoFarm);
    fields.Action("TeleportMap", this, &BotInstance::TeleportMap);
    fields.Action("ChangeLevel", this, &BotInstance::ChangeLevel);
    fields.Action("SendRandomChatMessage", this, &BotInstance::SendRandomChatMessage);
    fields.Action("PurchaseAuctionHouse", this, &BotInstance::PurchaseAuctionHouse);
}

void BotInstance::OnCreate() {
    // The routine is held by this component, so its node has to outlive the scene changes between
    // the login screen and the game.
    Engine::Scenes::KeepAcrossLoads(GetNode());
}

void BotInstance::OnStart() {
    // Filled before the argument check, so the chat action has its lines even when no account was
    // given and no login starts.
    chatMessages = BotChatLines();
    const std::vector<std::string>& arguments = Engine::Application::Arguments();
    // The account is read from entries 1 and 2, so three entries are needed; with fewer, the bot
    // stays idle.
    if (arguments.size() < 3) {
        return;
    }
    botUsername = arguments[1];
    botPassword = arguments[2];
    Engine::Log::Info(kTag, "Bot Username: {}", botUsername);
    _routine = Login();
}

void BotInstance::Log(std::string_view what) const {
    Engine::Log::Info(kTag, "{}{}", botUsername, what);
}

// Goes by the clock and not by answers. Counting the waits, the connection starts at 2 seconds,
// the login is sent at 7, the channel is chosen at 12, the character at 17, and Play begins at 27.
// A missing screen skips its own step, while the waits and log lines go on.
Engine::Task<> BotInstance::Login() {
    co_await Engine::Seconds(2);
    if (MMOClientInstance* client = MMOClientInstance::Singleton(); client && mmoNetworkSetting) {
        client->StartCentralClient(mmoNetworkSetting->networkAddress, mmoNetworkSetting->networkPort);
    }
    Log(" servere giriş yaptı!");

    co_await Engine::Seconds(5);
    // Read after the wait and tested, since the screen may not be there at this moment. Both texts
    // must be in place before the click below submits them.
    if (UIMmoLogin* login = uIMmoLogin) {
        login->SetUsername(botUsername);
        login->SetPassword(botPassword);
    }
    Click(startButton);

    co_await Engine::Seconds(5);
    Log(" kanal seçiyor...");
    if (UIMmoChannelList* channels = uIMmoChannelList) {
        channels->AutoSelectFirstChannel();
    }
    Click(selectChannelButton);
    Log(" kanal seçildi...");

    co_await Engine::Seconds(5);
    if (UIMmoCharacterList* characters = uIMmoCharacterList) {
        characters->OnClickStart();
    }
    Log(" oyuna giriş yapılıyor!");

    co_await Engine::Seconds(10);
    _routine = Play();
}

Engine::Task<> BotInstance::Play() {
    co_await Engine::Seconds(10);
    autoPlay = Engine::Scenes::Find<UIAutoPlay>();
    // A missing panel is logged and does not stop the routine; StartAutoFarm then does nothing.
    if (autoPlay) {
        Engine::Log::Info(kTag, "AutoPlay scripti bulundu.");
    } else {
        Engine::Log::Error(kTag, "AutoPlay scripti sahnede bulunamadı!");
    }
    // Asks again each second until a view on the local channel turns up, so nothing below runs
    // without a chat. The death screen is looked for once, and without it the respawn is skipped.
    do {
        FindChatHandler();
        co_await Engine::Seconds(1);
    } while (!chatHandler);
    FindDeathScreen();

    co_await Engine::Seconds(5);
    StartAutoFarm();
    while (true) {
        // Fetched anew on each pass and not used after a wait, because the entity may be gone by
        // then. A missing character takes the same branch as a living one.
        const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
        if (playing && playing->IsDead()) {
            co_await Engine::Seconds(10);
            if (UIDead* dead = uiDead) {
                dead->RespawnHere();
            }
            co_await Engine::Seconds(5);
        } else {
            // A death is noticed at the next check, which may be up to about a minute away. The
            // respawn follows ten seconds after that.
            co_await Engine::Seconds(static_cast<float>(Engine::Random::Range(10, 60)));
        }
    }
}

void BotInstance::FindChatHandler() {
    const std::vector<UIChatHandler*> views = Engine::Scenes::FindAll<UIChatHandler>(Engine::Inactive::Include);
    if (views.empty()) {
        Engine::Log::Error(kTag, "ChatHandler scripti sahnede bulunamadı!");
        return;
    }
    for (UIChatHandler* view : views) {
        Engine::Node& node = view->GetNode();
        // Hidden views are switched on whatever their channel. If none is on the local channel,
        // chatHandler keeps its value and Play goes on asking.
        if (!node.IsActiveSelf()) {
            node.SetActive(true);
            Engine::Log::Info(kTag, "Gizlenmiş ChatHandler aktif hale getirildi: {}", node.name);
        }
        if (view->chatChannel == ChatChannel::Local) {
            chatHandler = view;
            Engine::Log::Info(kTag, "ChatHandler bulundu ve seçildi.");
        }
    }
}

void BotInstance::FindDeathScreen() {
    const std::vector<UIDead*> screens = Engine::Scenes::FindAll<UIDead>(Engine::Inactive::Include);
    if (screens.empty()) {
        Engine::Log::Error(kTag, "UIDead scripti sahnede bulunamadı!");
        return;
    }
    // Only the first screen is taken and switched on; further ones are left as they are.
    Engine::Node& node = screens.front()->GetNode();
    if (!node.IsActiveSelf()) {
        node.SetActive(true);
        Engine::Log::Info(kTag, "Gizlenmiş UI Dead aktif hale getirildi: {}", node.name);
    }
    Engine::Log::Info(kTag, "UIDead bulundu ve seçildi.");
    uiDead = screens.front();
}

void BotInstance::PerformRandomAction() {
    // 0, 1 and 5 lead to an action; 2, 3 and 4 end in the default and do nothing.
    switch (Engine::Random::Range(0, 6)) {
    case 0:
        return MoveRandomly();
    case 1:
        return StartAutoFarm();
    case 5:
        return TeleportMap();
    default:
        return;
    }
}

void BotInstance::MoveRandomly() {
    BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    // The cast gives null when there is no controller or it is of another kind, and the check
    // below covers both.
    auto* controller = dynamic_cast<PlayerCharacterController*>(IPlayerController::Instance.Get());
    const GameInstance* game = GameInstance::Singleton();
    if (!playing || !controller || !game) {
        return;
    }
    // The masks are joined bit by bit, so masks 8 and 32 would become 40 and one search covers all
    // three layers.
    const int layers = game->npcLayer.Mask() | game->playerLayer.Mask() | game->monsterLayer.Mask();
    const std::vector<DamageableEntity*> found = playing->FindEntities(
        playing->Position(), kWanderRange, layers,
        {.findForAlive = false, .findForAlly = true, .findForEnemy = true, .findForNeutral = true});
    // Must come before the draw: an empty list has no index to choose.
    if (found.empty()) {
        return;
    }
    DamageableEntity* chosen = found[Engine::Random::Range(0, static_cast<int>(found.size()))];
    playing->SetTargetEntity(chosen);
    controller->MovePoint(chosen->Position());
    Log(" rastgele hareket ediyor -> " + chosen->Title());
}

void BotInstance::StartAutoFarm() {
    if (UIAutoPlay* panel = autoPlay) {
        panel->StartAutoAttack();
        Log(" bir yaratığa saldırıyor!");
    }
}

void BotInstance::TeleportMap() {
    BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    UIChatHandler* chat = chatHandler;
    if (!playing || !chat) {
        return;
    }
    // Takes the first map in registry order that the character may enter and is not already on.
    // With A, B and C all open, a character on A goes to B, and one on B goes back to A.
    for (const auto& [id, map] : GameInstance::MapInfos) {
        if (!map->requirement.HasRequirement(playing)) {
            continue;
        }
        if (map->name != playing->CurrentMapName()) {
            // The command is split at spaces, so the map's name is sent with underscores;
            // otherwise it would count as several arguments.
            chat->SendGMCommand(
                fmt::format("{} {}", DefaultGMCommands::Warp, DefaultGMCommands::AsOnePiece(map->name)));
            Log(" harita değiştirdi.");
            return;
        }
    }
}

void BotInstance::ChangeLevel() {
    if (UIChatHandler* chat = chatHandler) {
        // The range lies inside the 1 to 120 that the level command allows, so the drawn level is
        // not clamped.
        chat->SendGMCommand(fmt::format("{} {}", DefaultGMCommands::Level, Engine::Random::Range(1, 30)));
        Log(" seviye değiştirdi.");
    }
}

void BotInstance::SendRandomChatMessage() {
    UIChatHandler* chat = chatHandler;
    if (!chat || chatMessages.empty()) {
        return;
    }
    // SendChatMessage takes no text of its own, so the line has to be entered first.
    chat->SetEnterChatMessage(chatMessages[Engine::Random::Range(0, static_cast<int>(chatMessages.size()))]);
    chat->SendChatMessage();
    Log(" sohbet mesajı gönderdi!");
}

void BotInstance::PurchaseAuctionHouse() {
    if (const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo(); map && !map->mainMap) {
        Log(" ticaret başlattı!");
    }
}

} // namespace Fenwyr
