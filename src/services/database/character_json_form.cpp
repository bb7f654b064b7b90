#include "services/database/character_json_form.hpp"

#include <charconv>

namespace Fenwyr {
namespace {

template <typename T>
std::vector<T> VectorOf(const IList<T>& list) {
    return {list.begin(), list.end()};
}

/// A quest's values before its kills.
constexpr auto VisitQuestValues = [](auto& self, const auto& visit) {
    FENWYR_JSON_MEMBERS(dataId, randomTasksIndex, isComplete, completeTime, isTracking)
};

} // namespace

Engine::Json DbJsonForm<CharacterQuest>::ToJson(const CharacterQuest& quest) {
    Engine::Json object = Engine::Json::Object();
    const DbJsonMembers::Writer write{object};
    VisitQuestValues(quest, write);
    Engine::Json kills = Engine::Json::Object();
    for (const auto& [monster, count] : quest.killedMonsters) {
        kills.Set(std::to_string(monster), Engine::Json(count));
    }
    object.Set("killedMonsters", std::move(kills));
    write("completedTasks", quest.completedTasks);
    return object;
}

bool DbJsonForm<CharacterQuest>::FromJson(const Engine::Json& json, CharacterQuest& quest) {
    quest = CharacterQuest{};
    if (!json.IsObject()) {
        return false;
    }
    bool isWhole = true;
    const DbJsonMembers::Reader read{json, isWhole};
    VisitQuestValues(quest, read);
    read("completedTasks", quest.completedTasks);
    if (const Engine::Json* kills = json.Find("killedMonsters"); kills && kills->IsObject()) {
        for (const Engine::JsonMember& kill : kills->Members()) {
            int monster = 0;
            const char* end = kill.key.data() + kill.key.size();
            const std::optional<int> count = kill.value.AsInt();
            if (!count || std::from_chars(kill.key.data(), end, monster).ptr != end) {
                isWhole = false;
                continue;
            }
            quest.killedMonsters.insert_or_assign(monster, *count);
        }
    }
    return isWhole;
}

// The properties in their declared order: first those of every character, then those of a player's.
// clang-format off
#define FENWYR_CHARACTER_PROPERTIES(VALUE, LIST) \
    VALUE(Id) \
    VALUE(DataId) \
    VALUE(EntityId) \
    VALUE(CharacterName) \
    VALUE(Title) \
    VALUE(Level) \
    VALUE(Exp) \
    VALUE(CurrentHp) \
    VALUE(CurrentMp) \
    VALUE(CurrentStamina) \
    VALUE(CurrentFood) \
    VALUE(CurrentWater) \
    VALUE(IconDataId) \
    VALUE(FrameDataId) \
    VALUE(TitleDataId) \
    VALUE(FactionId) \
    VALUE(EquipWeaponSet) \
    LIST(SelectableWeaponSets) \
    LIST(Attributes) \
    LIST(Skills) \
    LIST(SkillUsages) \
    LIST(Buffs) \
    LIST(EquipItems) \
    LIST(NonEquipItems) \
    LIST(Summons) \
    VALUE(UserId) \
    VALUE(StatPoint) \
    VALUE(SkillPoint) \
    VALUE(Gold) \
    VALUE(UserGold) \
    VALUE(UserCash) \
    VALUE(PartyId) \
    VALUE(GuildId) \
    VALUE(GuildRole) \
    VALUE(SharedGuildExp) \
    VALUE(CurrentMapName) \
    VALUE(CurrentPosition) \
    VALUE(CurrentRotation) \
    VALUE(RespawnMapName) \
    VALUE(RespawnPosition) \
    VALUE(MountDataId) \
    VALUE(LastDeadTime) \
    VALUE(UnmuteTime) \
    VALUE(LastUpdate) \
    VALUE(IsPkOn) \
    VALUE(LastPkOnTime) \
    VALUE(PkPoint) \
    VALUE(ConsecutivePkKills) \
    VALUE(HighestPkPoint) \
    VALUE(HighestConsecutivePkKills) \
    LIST(Hotkeys) \
    LIST(Quests) \
    LIST(Currencies) \
    LIST(ServerBools) \
    LIST(PrivateBools) \
    LIST(PublicBools) \
    LIST(ServerInts) \
    LIST(PrivateInts) \
    LIST(PublicInts) \
    LIST(ServerFloats) \
    LIST(PrivateFloats) \
    LIST(PublicFloats)
// clang-format on

// A property travels under its own name, a list as an array; `self` is the character or the building.
#define FENWYR_WRITE_VALUE(name) write(#name, self.name());
#define FENWYR_WRITE_LIST(name) write(#name, VectorOf(self.name()));
#define FENWYR_READ_VALUE(name)                                                                                        \
    {                                                                                                                  \
        std::remove_cvref_t<decltype(self.name())> value(self.name());                                                 \
        read(#name, value);                                                                                            \
        self.Set##name(value);                                                                                         \
    }
#define FENWYR_READ_LIST(name)                                                                                         \
    {                                                                                                                  \
        auto value = VectorOf(self.name());                                                                            \
        read(#name, value);                                                                                            \
        self.Set##name(std::move(value));                                                                              \
    }

Engine::Json DbJsonForm<PlayerCharacterData>::ToJson(const PlayerCharacterData& self) {
    Engine::Json object = Engine::Json::Object();
    const DbJsonMembers::Writer write{object};
    // "Title" is the name under a second key.
    FENWYR_CHARACTER_PROPERTIES(FENWYR_WRITE_VALUE, FENWYR_WRITE_LIST)
    return object;
}

// Fills a character that is fresh, as every read of a record makes it.
bool DbJsonForm<PlayerCharacterData>::FromJson(const Engine::Json& json, PlayerCharacterData& self) {
    if (!json.IsObject()) {
        return false;
    }
    bool isWhole = true;
    const DbJsonMembers::Reader read{json, isWhole};
    FENWYR_CHARACTER_PROPERTIES(FENWYR_READ_VALUE, FENWYR_READ_LIST)
    return isWhole;
}

// clang-format off
#define FENWYR_BUILDING_PROPERTIES(VALUE) \
    VALUE(Id) \
    VALUE(ParentId) \
    VALUE(EntityId) \
    VALUE(CurrentHp) \
    VALUE(RemainsLifeTime) \
    VALUE(IsLocked) \
    VALUE(LockPassword) \
    VALUE(Position) \
    VALUE(Rotation) \
    VALUE(CreatorId) \
    VALUE(CreatorName) \
    VALUE(ExtraData) \
    VALUE(IsSceneObject)
// clang-format on

Engine::Json DbJsonForm<BuildingSaveData>::ToJson(const BuildingSaveData& self) {
    Engine::Json object = Engine::Json::Object();
    const DbJsonMembers::Writer write{object};
    FENWYR_BUILDING_PROPERTIES(FENWYR_WRITE_VALUE)
    return object;
}

bool DbJsonForm<BuildingSaveData>::FromJson(const Engine::Json& json, BuildingSaveData& self) {
    self = BuildingSaveData{};
    if (!json.IsObject()) {
        return false;
    }
    bool isWhole = true;
    const DbJsonMembers::Reader read{json, isWhole};
    FENWYR_BUILDING_PROPERTIES(FENWYR_READ_VALUE)
    return isWhole;
}

#undef FENWYR_CHARACTER_PROPERTIES
#undef FENWYR_BUILDING_PROPERTIES
#undef FENWYR_WRITE_VALUE
#undef FENWYR_WRITE_LIST
#undef FENWYR_READ_VALUE
#undef FENWYR_READ_LIST

} // namespace Fenwyr
