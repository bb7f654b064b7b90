/*
 * Recognises chat messages that are game master commands, checks their form and carries them out
 * on the server. HandleGMCommand splits the message at spaces into a Line, finds the word in
 * kCommands and runs that row's function only if the number of pieces fits; otherwise it answers
 * with the usage text. The functions rely on that check when they index their arguments. Each
 * returns the reply for the sender, and kNoReply stands for cases with nothing to tell, such as a
 * character that is not on this server.
 */
#include "admin/default_gm_commands.hpp"

#include "characters/player_data.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/text/text.hpp"
#include "entities/character/character_entities.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/server_lookups.hpp"

namespace Fenwyr {
namespace {

namespace Text = Engine::Text;
using Commands = DefaultGMCommands;
using Player = BasePlayerCharacterEntity;

constexpr int kHighestLevel = 120;
constexpr int kHighestItemUpgrade = 9;
// Leaves one addition of cash well below the largest int, which is about 2.1 billion.
constexpr int kMostCash = 1'000'000'000;
constexpr int kLeaderboardResetSkip = 4;
constexpr int kLeaderboardResetLimit = 3;

// Also the answer to warps by name and to spawned monsters, which report nothing when they
// succeed.
constexpr const char* kNoReply = "";
constexpr const char* kWrongInput = "Wrong input data";
constexpr const char* kNoSuchMap = "Cannot find the map";
constexpr const char* kNoService = "Service is not available";

/// One typed command, whose number of pieces is known to lie within what the command takes.
struct Line {
    // A reference into HandleGMCommand's argument, so a Line must not outlive that call.
    const std::string& sender;
    /// Null when the sender is not on this server.
    Player* self;
    std::vector<std::string> pieces;

    // Not checked against the size: the piece count in kCommands has to cover each index that a
    // command uses.
    const std::string& operator[](int piece) const { return pieces[piece]; }

    /// A trailing piece that the command may go without: empty when it was left out.
    std::string_view Optional(int piece) const {
        // The view points into `pieces` and is valid as long as the Line is.
        return piece < std::ssize(pieces) ? std::string_view(pieces[piece]) : std::string_view();
    }

    // Gives nothing both for text that is not a number and for a number below the minimum, so
    // callers answer the two alike. With a minimum of 1, "abc" and "0" are both refused.
    std::optional<int> Int(int piece, int minimum = std::numeric_limits<int>::min()) const {
        const std::optional<int> number = Text::ParseInt(pieces[piece]);
        return number && *number >= minimum ? number : std::nullopt;
    }

    // The name is read from the first argument, so a command that uses this must take the player's
    // name there. Null when no such player is found.
    Player* NamedPlayer() const {
        return TryGetPlayerCharacterByName<Player>(*GameInstance::ServerUserHandlers, pieces[1]);
    }
};

// Dereferences the singleton without a test, so commands that use it need a running network
// manager.
BaseGameNetworkManager& Network() {
    return *BaseGameNetworkManager::Singleton();
}

// A name with spaces cannot be typed as one argument, so its underscore form counts too:
// "Raw_Fish" finds "Raw Fish". The comparison is case-sensitive, unlike the one for command words.
bool Names(std::string_view argument, std::string_view name) {
    return argument == name || argument == DefaultGMCommands::AsOnePiece(name);
}

// Accepts the name or the id. When two entries match, the first in registry order wins. Null when
// none does.
template <typename Key, typename Data>
Data* FindNamed(const Engine::OrderedMap<Key, Data*>& registry, std::string_view argument) {
    for (const auto& [key, data] : registry) {
        if (Names(argument, data->name) || Names(argument, data->Id())) {
            return data;
        }
    }
    return nullptr;
}

bool IsMonsterNamed(const BaseMonsterCharacterEntity* monster, std::string_view argument) {
    // An addressable that gave no monster arrives here as null and simply does not match.
    if (!monster) {
        return false;
    }
    const Engine::NetworkIdentity* identity = monster->FindComponent<Engine::NetworkIdentity>();
    // The asset id is compared exactly, without the underscore form.
    return Names(argument, monster->GetNode().name) || (identity && argument == identity->AssetId());
}

/// Loads the addressable monsters one by one, only as far as the one asked for.
const BaseMonsterCharacterEntity* FindMonster(std::string_view argument) {
    // Addressable monsters come first, so one of them wins over a directly registered monster of
    // the same name. An argument that matches none of them has each one loaded before the second
    // loop starts.
    for (const auto& [hash, reference] : GameInstance::AddressableMonsterCharacterEntities) {
        const auto* monster = AddressableAssetsManager::GetOrLoadAsset<BaseMonsterCharacterEntity>(reference);
        if (IsMonsterNamed(monster, argument)) {
            return monster;
        }
    }
    for (const auto& [hash, monster] : GameInstance::MonsterCharacterEntities) {
        if (IsMonsterNamed(monster, argument)) {
            return monster;
        }
    }
    return nullptr;
}

/// The shape of the commands that give the own character one number. `apply` answers with the number that it used.
template <typename Apply>
std::string SetOwn(const Line& line, std::string_view what, std::optional<int> number, Apply apply) {
    // Tested before the character, so a bad number is reported even when the sender is not on this
    // server.
    if (!number) {
        return kWrongInput;
    }
    return line.self ? Text::Format("Set character {0} to {1}", what, apply(*line.self, *number)) : kNoReply;
}

std::string SetLevel(const Line& line) {
    return SetOwn(line, "level", line.Int(1), [](Player& self, int level) {
        // A typed 500 becomes 120 and -3 becomes 1. The reply reads the level back from the
        // character, so it shows the level in force.
        self.SetLevel(std::clamp(level, 1, kHighestLevel));
        return self.Level();
    });
}

std::string SetStatPoints(const Line& line) {
    return SetOwn(line, "statpoint", line.Int(1, 1), [](Player& self, int amount) {
        // Replaces the points and does not add to them; zero and negative input is turned away by
        // the minimum of 1.
        self.SetStatPoint(static_cast<float>(amount));
        return amount;
    });
}

std::string SetSkillPoints(const Line& line) {
    return SetOwn(line, "skillpoint", line.Int(1, 1), [](Player& self, int amount) {
        self.SetSkillPoint(static_cast<float>(amount));
        return amount;
    });
}

std::string SetGold(const Line& line) {
    return SetOwn(line, "gold", line.Int(1, 1), [](Player& self, int amount) {
        // Capped before it is stored and returned, so the reply names the capped amount and not
        // the typed one.
        amount = std::min(amount, GameAccess::Rule().maximumYangLimit);
        self.SetGold(amount);
        return amount;
    });
}

std::string AddCash(const Line& line) {
    return SetOwn(line, "cash", line.Int(1), [](Player& self, int amount) {
        amount = amount < 0 ? 1 : std::min(amount, kMostCash);
        // With a player database the change is handed over by user id and the character is not
        // touched here; without one it is added to the character directly.
        if (IPlayerDatabase::Instance) {
            IPlayerDatabase::Instance->ChangeCash(self.UserId(), amount);
        } else {
            // Added in 64 bits, because 2,000,000,000 plus 1,000,000,000 does not fit an int.
            self.SetUserCash(Math::SaturateToInt(std::int64_t{self.UserCash()} + amount));
        }
        return amount;
    });
}

std::string AddSkill(const Line& line) {
    const BaseSkill* skill = FindNamed(GameInstance::Skills, line[1]);
    const std::optional<int> level = line.Int(2, 1);
    if (!skill || !level) {
        return kWrongInput;
    }
    if (!line.self) {
        return kNoReply;
    }
    // A skill the character already has is replaced at its index, so the list does not get a
    // second entry for it.
    if (const int index = IndexOfSkill(*line.self, skill->DataId()); index >= 0) {
        line.self->Skills().Set(index, CharacterSkill::Create(*skill, *level));
    } else {
        line.self->Skills().Add(CharacterSkill::Create(*skill, *level));
    }
    return "Added skill to character: " + skill->defaultTitle;
}

std::string GiveGold(const Line& line) {
    // The amount is checked before the player is looked up, so a bad number is reported even for
    // an unknown name.
    const std::optional<int> amount = line.Int(2, 1);
    if (!amount) {
        return kWrongInput;
    }
    Player* target = line.NamedPlayer();
    if (!target) {
        return kNoReply;
    }
    // Summed in 64 bits: a limit set above two billion must not pull a rich player's gold down.
    const std::int64_t gold = std::int64_t{target->Gold()} + *amount;
    target->SetGold(static_cast<int>(std::min<std::int64_t>(gold, GameAccess::Rule().maximumYangLimit)));
    return "Add gold for character: " + line[1];
}

/// How the two item commands differ. The replies take the item's title, the amount and the first argument.
struct ItemOrder {
    // Null when the player is not on this server; CreateItem then answers with kNoReply, but only
    // after the amount and the item name have passed.
    Player* receiver;
    /// The amount and the level follow it.
    int itemPiece;
    // Item data ids separated by semicolons, or empty for none.
    std::string_view bonuses;
    // In both reply forms {0} is the title, {1} the amount and {2} the first argument, which is
    // the receiver's name when an item is given to another player.
    std::string_view added;
    std::string_view refused;
};

// Turns "12;0;7" into the sockets 12 and 7, since a zero is skipped. On false the item may already
// hold some of the sockets, so the caller must drop it.
bool AppendBonuses(CharacterItem& item, std::string_view bonuses) {
    if (bonuses.empty()) {
        return true;
    }
    for (const std::string& entry : Text::Split(bonuses, ';')) {
        const std::optional<int> dataId = Text::ParseInt(entry);
        if (!dataId) {
            return false;
        }
        if (*dataId != 0) {
            item.sockets.push_back(*dataId);
        }
    }
    // The wire form counts the sockets in one byte.
    return item.sockets.size() <= std::numeric_limits<std::uint8_t>::max();
}

std::string CreateItem(const Line& line, const ItemOrder& order) {
    const std::optional<int> wanted = line.Int(order.itemPiece + 1, 1);
    if (!wanted) {
        return kWrongInput;
    }
    const BaseItem* data = FindNamed(GameInstance::Items, line[order.itemPiece]);
    if (!data) {
        return "Cannot find the item";
    }
    if (!order.receiver) {
        return kNoReply;
    }
    // The level may be left out: the item is then made at its first level.
    const bool hasUpgrade = order.itemPiece + 2 < std::ssize(line.pieces);
    // In "word item amount" the item is piece 1, and 1 + 2 is not below the 3 pieces, so the level
    // counts as 0. A level that is typed but is not a number is refused instead of taken as 0.
    const std::optional<int> upgrade = hasUpgrade ? line.Int(order.itemPiece + 2) : std::optional(0);
    if (!upgrade) {
        return kWrongInput;
    }
    // One command gives at most one full stack; the replies name this reduced amount.
    const int amount = std::min(*wanted, data->maxStack);
    // Asked with the reduced amount and before the item is made, so a refusal leaves the inventory
    // as it was.
    if (IncreasingItemsWillOverwhelming(*order.receiver, data->DataId(), amount)) {
        return Text::Format(order.refused, data->Title(), amount, line[1]);
    }
    // The typed upgrade runs from 0 to 9 and the item's level from 1 to 10: 3 gives level 4, and
    // 15 is clamped to 9 and gives level 10.
    CharacterItem item = CharacterItem::Create(*data, std::clamp(*upgrade, 0, kHighestItemUpgrade) + 1, amount);
    // The item is still a local here, so a bad bonus list ends the command with nothing added.
    if (!AppendBonuses(item, order.bonuses)) {
        return kWrongInput;
    }
    AddOrSetNonEquipItems(*order.receiver, std::move(item));
    return Text::Format(order.added, data->Title(), amount, line[1]);
}

std::string AddItem(const Line& line) {
    // The pieces are item, amount, upgrade and bonuses. They are told apart by position alone, so
    // bonuses can be given only after an upgrade.
    return CreateItem(line, {.receiver = line.self,
                             .itemPiece = 1,
                             .bonuses = line.Optional(4),
                             .added = "Add item {0}x{1} to character's inventory",
                             .refused = "Cannot add item {0}x{1}, cannot carry any more of those items"});
}

std::string GiveItem(const Line& line) {
    // The receiver's name takes piece 1, which moves the item, amount and upgrade one place
    // further than in AddItem.
    return CreateItem(line,
                      {.receiver = line.NamedPlayer(),
                       .itemPiece = 2,
                       .added = "Add item {0}x{1} to {2}'s inventory",
                       .refused = "Cannot add item {0}x{1} to {2}'s inventory, cannot carry any more of those items"});
}

// `rate` refers to the field of the gameplay rule itself, so the assignment changes the rule in
// place. Zero is accepted, a negative value is not.
std::string SetRate(const Line& line, std::string_view what, float& rate) {
    const std::optional<float> value = Text::ParseFloat(line[1]);
    if (!value || *value < 0) {
        return kWrongInput;
    }
    rate = *value;
    return Text::Format("Set {0} rate to {1}", what, rate);
}

std::string Warp(const Line& line) {
    const BaseMapInfo* map = FindNamed(GameInstance::MapInfos, line[1]);
    if (!map) {
        return kNoSuchMap;
    }
    if (!line.self) {
        return kNoReply;
    }
    const Vector3& start = map->startPosition;
    // Uses the map's own start position; WarpCharacter is the form that takes coordinates.
    Network().WarpCharacter(*line.self, map->Id(), start, false, {});
    return Text::Format("Warping to: {0} ({1:F2}, {2:F2}, {3:F2})", line[1], start.x, start.y, start.z);
}

std::string WarpCharacter(const Line& line) {
    // All three coordinates must parse before the map or the player is looked up, so a broken
    // command moves nobody.
    const std::optional<float> x = Text::ParseFloat(line[3]);
    const std::optional<float> y = Text::ParseFloat(line[4]);
    const std::optional<float> z = Text::ParseFloat(line[5]);
    if (!x || !y || !z) {
        return kWrongInput;
    }
    const BaseMapInfo* map = FindNamed(GameInstance::MapInfos, line[2]);
    if (!map) {
        return kNoSuchMap;
    }
    // A player who is not found here gives the same empty-handed answer as a warp that went
    // through.
    if (Player* target = line.NamedPlayer()) {
        Network().WarpCharacter(*target, map->Id(), {*x, *y, *z}, false, {});
    }
    return kNoReply;
}

/// Has the chat run a warp command in the sender's name.
std::string SendTo(const Line& line, const std::string& travellerName, const Player* destination) {
    // Without a destination the map is null as well, so nothing is sent. The current map serves as
    // the target because the destination character is on this server.
    if (const BaseMapInfo* map = destination ? BaseGameNetworkManager::CurrentMapInfo() : nullptr) {
        const Vector3 position = destination->Position();
        // Writes a command of six pieces, the count that WarpCharacter demands. The map id goes
        // through AsOnePiece because a space in it would add a piece; FindNamed understands the
        // underscore form. The traveller is passed on by name and is not looked up here.
        Network().ServerSendLocalMessage(
            line.sender, fmt::format("{} {} {} {} {} {}", Commands::WarpCharacter, travellerName,
                                     DefaultGMCommands::AsOnePiece(map->Id()), position.x, position.y, position.z));
    }
    return kNoReply;
}

std::string SpawnMonsters(const Line& line) {
    const BaseMonsterCharacterEntity* source = FindMonster(line[1]);
    if (!source) {
        return "Cannot find the monster";
    }
    const std::optional<int> level = line.Int(2);
    const std::optional<int> amount = line.Int(3);
    if (!level || !amount) {
        return kWrongInput;
    }
    Engine::NetworkObjects& objects = Network().Objects();
    // Without a sender's character there is no place to spawn at, so the loop does not start; an
    // amount of zero or less spawns nothing either.
    for (int count = 0; line.self && count < *amount; ++count) {
        if (Engine::NetworkIdentity* instance =
                objects.Templates().Take(source->HashAssetId(), line.self->MovementTransform().Position())) {
            // The level is set before Spawn, so the monster already has it when it enters the
            // network.
            instance->FindComponent<BaseMonsterCharacterEntity>()->SetLevel(*level);
            objects.Spawn(*instance);
        }
    }
    return kNoReply;
}

std::string Kill(Player* victim, std::string reply) {
    if (!victim) {
        return kNoReply;
    }
    // Keeps Killed from running a second time for the same death.
    if (victim->IsDead()) {
        return "Character is already dead";
    }
    victim->SetCurrentHp(0);
    // Hit points go to zero first, so Killed finds the character without any. The empty info names
    // no killer.
    victim->Killed(EntityInfo::Empty);
    return reply;
}

// Shared by mute and ban, which differ only in the member function and the reply. The duration may
// be zero but not negative, and is passed on as typed.
std::string Punish(const Line& line, bool (IServerUserHandlers::*punish)(const std::string&, int), const char* reply) {
    const std::optional<int> duration = line.Int(2, 0);
    if (!duration) {
        return kWrongInput;
    }
    // The dereference binds before `.*`, so the member function is called on the handlers object;
    // the outer parentheses are needed because a call would otherwise bind first. False from the
    // handler becomes the service reply.
    return (*GameInstance::ServerUserHandlers.*punish)(line[1], *duration) ? reply + line[1] : kNoService;
}

// The counterpart of Punish for unmute and unban, which take a name and no duration.
std::string Pardon(const Line& line, bool (IServerUserHandlers::*pardon)(const std::string&), const char* reply) {
    return (*GameInstance::ServerUserHandlers.*pardon)(line[1]) ? reply + line[1] : kNoService;
}

std::string Kick(const Line& line) {
    const Player* target = line.NamedPlayer();
    if (!target) {
        return "Cannot find the character";
    }
    // The network kicks connections and not characters, so the character's connection id is what
    // is passed.
    Network().KickClient(target->GetConnectionId(), UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    return "Kick character: " + line[1];
}

std::string Show(const Line& line) {
    if (line.self) {
        line.self->forceHide = false;
    }
    return "Your character is shown to other players";
}

std::string Hide(const Line& line) {
    if (!line.self) {
        return kNoReply;
    }
    // Sets the flag that Show clears; both change the sender's own character and no other.
    line.self->forceHide = true;
    return "Your character is hidden from other players";
}

std::string OpenPanel(const Line& line) {
    if (!line.self) {
        return kNoReply;
    }
    // The text reply does not open anything: the request is left as the value 1 under the panel
    // key among the character's private values.
    SetPrivateInt32(*line.self, Commands::kPanelKey, 1);
    return "GM Panel";
}

std::string ResetLeaderboards(const Line& line) {
    if (!IPlayerDatabase::Instance) {
        return kNoService;
    }
    for (const auto& [dataId, currency] : GameInstance::Currencies) {
        // Currencies without the weekly flag are passed over. The reply is the same however many
        // requests were made, even none.
        if (currency->canResetWeekly) {
            IPlayerDatabase::Instance->RequestCurrencyLeaderboard(dataId, kLeaderboardResetSkip,
                                                                  kLeaderboardResetLimit);
        }
    }
    return "Reset Leaderboard";
}

struct Command {
    // Skips the count check altogether, so a command listed with it must not index its arguments.
    static constexpr int kAnyCount = 0;

    std::string_view word;
    /// Pieces with the command word; the item commands may leave their last arguments out, down to `fewestPieces`.
    int pieceCount;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    std::string (*run)(const Line&);
    // Defaults to the full count, which makes the count exact. It must stay declared after
    // `pieceCount`, because members are initialised in order and this one reads it.
    int fewestPieces = pieceCount;

    // With a count of 5 and a fewest of 3, as for adding an item, 3, 4 and 5 pieces pass and 2 or
    // 6 do not.
    bool Takes(int pieces) const { return pieceCount == kAnyCount || (pieces >= fewestPieces && pieces <= pieceCount); }
};

using Users = IServerUserHandlers;

// A new command needs a row here, with its word in lower case, since FindCommand lowers what was
// typed before comparing. The count includes the word itself and must cover the pieces that the
// function reads. WarpToCharacter and Summon share SendTo with the roles swapped: the first sends
// the sender to the named player, the second brings the named player to the sender.
const Command kCommands[] = {
    {Commands::Help, Command::kAnyCount, [](const Line&) { return std::string(Commands::HelpResponse); }},
    {Commands::Level, 2, SetLevel},
    {Commands::StatPoint, 2, SetStatPoints},
    {Commands::SkillPoint, 2, SetSkillPoints},
    {Commands::Gold, 2, SetGold},
    {Commands::Cash, 2, AddCash},
    {Commands::AddSkill, 3, AddSkill},
    {Commands::AddItem, 5, AddItem, 3},
    {Commands::GiveGold, 3, GiveGold},
    {Commands::GiveItem, 6, GiveItem, 4},
    {Commands::GoldRate, 2, [](const Line& line) { return SetRate(line, "gold", GameAccess::Rule().GoldRate); }},
    {Commands::DropRate, 2, [](const Line& line) { return SetRate(line, "drop", GameAccess::Rule().DropRate); }},
    {Commands::ExpRate, 2, [](const Line& line) { return SetRate(line, "exp", GameAccess::Rule().ExpRate); }},
    {Commands::Warp, 2, Warp},
    {Commands::WarpCharacter, 6, WarpCharacter},
    {Commands::WarpToCharacter, 2, [](const Line& line) { return SendTo(line, line.sender, line.NamedPlayer()); }},
    {Commands::Summon, 2, [](const Line& line) { return SendTo(line, line[1], line.self); }},
    {Commands::Monster, 4, SpawnMonsters},
    {Commands::Kill, 2, [](const Line& line) { return Kill(line.NamedPlayer(), "Kill character: " + line[1]); }},
    {Commands::Suicide, Command::kAnyCount, [](const Line& line) { return Kill(line.self, "Suicided"); }},
    {Commands::Mute, 3,
     [](const Line& line) { return Punish(line, &Users::MuteCharacterByName, "Mute character named: "); }},
    {Commands::Unmute, 2,
     [](const Line& line) { return Pardon(line, &Users::UnmuteCharacterByName, "Unmute character named: "); }},
    {Commands::Ban, 3,
     [](const Line& line) {
         return Punish(line, &Users::BanUserByCharacterName, "Ban user's who own character named: ");
     }},
    {Commands::Unban, 2,
     [](const Line& line) {
         return Pardon(line, &Users::UnbanUserByCharacterName, "Unban user's who own character named: ");
     }},
    {Commands::Kick, 2, Kick},
    {Commands::Visible, Command::kAnyCount, Show},
    {Commands::Invisible, Command::kAnyCount, Hide},
    {Commands::GmPanel, Command::kAnyCount, OpenPanel},
    {Commands::ResetLeaderboard, Command::kAnyCount, ResetLeaderboards},
};

const Command* FindCommand(std::string_view word) {
    // The result points into the table and not into the lowered copy, so it stays valid after that
    // temporary is gone.
    const Command* command = std::ranges::find(kCommands, Text::ToLower(word), &Command::word);
    return command == std::end(kCommands) ? nullptr : command;
}

} // namespace

std::optional<std::string> DefaultGMCommands::IsGMCommand(std::string_view chatMessage) const {
    // Without a space `find` gives npos and the whole message is the word. The word is returned as
    // it was typed, not lowered.
    const std::string_view word = chatMessage.substr(0, chatMessage.find(' '));
    return FindCommand(word) ? std::optional(std::string(word)) : std::nullopt;
}

std::string DefaultGMCommands::AsOnePiece(std::string_view name) {
    return Text::Replace(name, " ", "_");
}

bool DefaultGMCommands::IsDataLengthValid(std::string_view command, int pieceCount) const {
    const Command* found = FindCommand(command);
    // The count includes the command word. An unknown command is invalid whatever its count.
    return found && found->Takes(pieceCount);
}

std::string DefaultGMCommands::UsageOf(std::string_view command) {
    // The help names each command with its arguments; a line of it shows how the command is typed.
    const std::string word = Text::ToLower(command);
    for (std::string_view rest = HelpResponse; !rest.empty();) {
        const std::string_view helpLine = rest.substr(0, rest.find('\n'));
        // The extra one skips the line break. The last line may have none, and the minimum keeps
        // the cut within the text.
        rest.remove_prefix(std::min(rest.size(), helpLine.size() + 1));
        // The space after the word keeps a short command from matching a longer one: "ab" takes
        // the line "ab 1" and passes over "abc 1".
        if (helpLine.starts_with(word) && helpLine.size() > word.size() && helpLine[word.size()] == ' ') {
            return std::string(helpLine);
        }
    }
    // Reached when no help line shows the word with arguments; the lowered word itself is then the
    // answer.
    return word;
}

std::string DefaultGMCommands::HandleGMCommand(const std::string& sender, BasePlayerCharacterEntity* senderCharacter,
                                               const std::string& chatMessage) {
    const Line line{sender, senderCharacter, Text::Split(chatMessage, ' ')};
    const Command* command = FindCommand(line[0]);
    if (!command) {
        return kNoReply;
    }
    // A wrong number of pieces is answered with the command's form, so that the sender sees how to type it.
    return IsDataLengthValid(line[0], static_cast<int>(line.pieces.size())) ? command->run(line) : UsageOf(line[0]);
}

} // namespace Fenwyr
