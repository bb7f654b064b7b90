/*
 * Converts characters and their records to and from `SaveObject`s. Each record's entries are
 * listed once in a `VisitEntries` overload, and the character's in `VisitCharacter`; the writer or
 * reader passed in decides what happens to each entry, so both directions share names and order.
 * `ToSaved` and `ReadRequired` choose the conversion by the field's type and call back into
 * `WriteRecord` and `ReadRecord` for nested records. A missing required entry throws `SaveError`
 * up to the caller, while `Guarded` absorbs it for optional ones. Hooks run after the built-in
 * entries, and a `SurrogateSelector` offers them the same conversions by type name.
 */
#include "characters/saves/character_surrogates.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/generic_utils.hpp"
#include "core/save_entries.hpp"

#include <memory>

namespace Fenwyr {
namespace {

using Engine::SaveObject;
using Player = PlayerCharacterData;

/// Whether a file without an entry can still be read.
enum class Need : bool { Required, Optional };
using enum Need;

// Each record lists its entries once, for a writer or a reader.

template <typename Entry>
void VisitEntries(CharacterAttribute& attribute, Entry entry) {
    // The strings are the stored names: renaming one makes existing files fail on that entry, or
    // lose its value where it is optional. A new entry needs `Optional` if files without it are to
    // load.
    entry("dataId", attribute.dataId);
    entry("amount", attribute.amount);
}

template <typename Entry>
void VisitEntries(CharacterCurrency& currency, Entry entry) {
    entry("dataId", currency.dataId);
    entry("amount", currency.amount);
}

template <typename Entry>
void VisitEntries(CharacterSkill& skill, Entry entry) {
    entry("dataId", skill.dataId);
    entry("level", skill.level);
}

template <typename Entry>
void VisitEntries(CharacterSkillUsage& usage, Entry entry) {
    entry("type", usage.type);
    entry("dataId", usage.dataId);
    entry("coolDownRemainsDuration", usage.coolDownRemainsDuration);
}

// A file without the `id` entry still loads, because `ReadRecord` then makes an id.
template <typename Entry>
void VisitEntries(CharacterBuff& buff, Entry entry) {
    entry("id", buff.id, Optional);
    entry("type", buff.type);
    entry("dataId", buff.dataId);
    entry("level", buff.level);
    entry("buffRemainsDuration", buff.buffRemainsDuration);
}

template <typename Entry>
void VisitEntries(CharacterHotkey& hotkey, Entry entry) {
    entry("hotkeyId", hotkey.hotkeyId);
    entry("type", hotkey.type);
    entry("relateId", hotkey.relateId, Optional);
}

// On writing, `level`, `exp`, `currentHp` and `currentMp` have just been refreshed by
// `WriteRecord`; on reading they go straight into the fields.
template <typename Entry>
void VisitEntries(CharacterSummon& summon, Entry entry) {
    entry("id", summon.id, Optional);
    entry("type", summon.type);
    entry("dataId", summon.dataId);
    entry("summonRemainsDuration", summon.summonRemainsDuration);
    entry("level", summon.level);
    entry("exp", summon.exp);
    entry("currentHp", summon.currentHp);
    entry("currentMp", summon.currentMp);
}

template <typename Entry>
void VisitEntries(CharacterQuest& quest, Entry entry) {
    entry("dataId", quest.dataId);
    entry("randomTasksIndex", quest.randomTasksIndex, Optional);
    entry("isComplete", quest.isComplete);
    entry("completeTime", quest.completeTime, Optional);
    entry("isTracking", quest.isTracking, Optional);
    // Stored as a `SaveIntMap` and turned back into `KillCounts` on reading. It is required, so a
    // quest without it fails, unlike one without `completedTasks`.
    entry("killedMonsters", quest.killedMonsters);
    entry("completedTasks", quest.completedTasks, Optional);
}

template <typename Entry>
void VisitEntries(CharacterItem& item, Entry entry) {
    entry("id", item.id, Optional);
    entry("dataId", item.dataId);
    entry("level", item.level);
    entry("amount", item.amount);
    entry("equipSlotIndex", item.equipSlotIndex);
    entry("durability", item.durability);
    entry("exp", item.exp);
    entry("lockRemainsDuration", item.lockRemainsDuration);
    entry("expireTime", item.expireTime, Optional);
    entry("randomSeed", item.randomSeed, Optional);
    entry("ammo", item.ammo);
    entry("ammoDataId", item.ammoDataId, Optional);
    entry("sockets", item.sockets);
    entry("version", item.version, Optional);
}

// Each hand is an item and becomes a nested save object with its own type name. Both are written
// whatever they hold, and both must be there to read.
template <typename Entry>
void VisitEntries(EquipWeapons& weapons, Entry entry) {
    entry("rightHand", weapons.rightHand);
    entry("leftHand", weapons.leftHand);
}

// One overload serves the boolean, integer and float values; the field type of `value` selects how
// it is stored, and `kTypeName` tells the three apart in the file.
template <typename Value, typename Entry>
void VisitEntries(CharacterDataValue<Value>& custom, Entry entry) {
    entry("hashedKey", custom.hashedKey);
    entry("value", custom.value);
}

// The empty default means "not a saved record". A new record type needs a specialization here as
// well as a `VisitEntries` overload; without the name, `ToSaved` would treat it as a plain value.
template <typename Record>
constexpr std::string_view kTypeName{};
template <>
constexpr std::string_view kTypeName<CharacterAttribute> = "CharacterAttribute";
template <>
constexpr std::string_view kTypeName<CharacterBuff> = "CharacterBuff";
template <>
constexpr std::string_view kTypeName<CharacterCurrency> = "CharacterCurrency";
template <>
constexpr std::string_view kTypeName<CharacterDataBoolean> = "CharacterDataBoolean";
template <>
constexpr std::string_view kTypeName<CharacterDataFloat32> = "CharacterDataFloat32";
template <>
constexpr std::string_view kTypeName<CharacterDataInt32> = "CharacterDataInt32";
template <>
constexpr std::string_view kTypeName<CharacterHotkey> = "CharacterHotkey";
template <>
constexpr std::string_view kTypeName<CharacterItem> = "CharacterItem";
template <>
constexpr std::string_view kTypeName<CharacterQuest> = "CharacterQuest";
template <>
constexpr std::string_view kTypeName<CharacterSkill> = "CharacterSkill";
template <>
constexpr std::string_view kTypeName<CharacterSkillUsage> = "CharacterSkillUsage";
template <>
constexpr std::string_view kTypeName<CharacterSummon> = "CharacterSummon";
template <>
constexpr std::string_view kTypeName<EquipWeapons> = "EquipWeapons";

template <typename T>
concept SavedRecord = !kTypeName<T>.empty();

using KillCounts = Engine::OrderedMap<int, int>;

// Declared ahead because the calls form a circle: `WriteRecord` calls `ToSaved`, which calls
// `WriteRecord` for a nested record such as the items in `EquipWeapons`. Reading does the same.
template <SavedRecord Record>
SaveObject WriteRecord(Record record);
template <SavedRecord Record>
Record ReadRecord(const SaveObject& info);

// The branch is chosen at compile time from the field's type. Each special case needs its
// counterpart in `ReadRequired`, or the value is written in a form that the reader does not ask
// for.
template <typename T>
Engine::SaveValue ToSaved(const T& value) {
    if constexpr (SavedRecord<T>) {
        return WriteRecord(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return EngineSurrogates::GetObjectData(value);
    } else if constexpr (std::is_same_v<T, KillCounts>) {
        return Engine::SaveIntMap(value.begin(), value.end());
    } else {
        return value;
    }
}

// Always throws `SaveError` for an entry it cannot get; whether that matters is decided by the
// `Guarded` call around it.
template <typename T>
T ReadRequired(const SaveObject& info, std::string_view name) {
    if constexpr (SavedRecord<T>) {
        return ReadRecord<T>(info.Get<SaveObject>(name));
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return EngineSurrogates::SetObjectData<Vector3>(info.Get<SaveObject>(name));
    } else if constexpr (std::is_same_v<T, KillCounts>) {
        // Kept in a local so that both iterators come from the same map.
        const auto entries = info.Get<Engine::SaveIntMap>(name);
        return KillCounts(entries.begin(), entries.end());
    } else {
        return info.Get<T>(name);
    }
}

/// An optional entry that cannot be read leaves its field as it is.
template <typename Read>
void Guarded(Need need, Read read) {
    // An assignment in `read` happens only after the value has been obtained, so a throw from the
    // getting leaves the old value in place. Exceptions of other types pass through even for
    // optional entries.
    try {
        read();
    } catch (const Engine::SaveError&) {
        if (need == Required) {
            throw;
        }
    }
}

// Takes a copy on purpose: `VisitEntries` wants a mutable record, and the summon's refreshed
// values must not reach the caller's own.
template <SavedRecord Record>
SaveObject WriteRecord(Record record) {
    if constexpr (std::is_same_v<Record, CharacterSummon>) {
        // The live creature's values, while there is one.
        record.level = record.Level();
        record.exp = record.Exp();
        record.currentHp = record.CurrentHp();
        record.currentMp = record.CurrentMp();
    }
    SaveObject info("Fenwyr." + std::string(kTypeName<Record>));
    // The writer ignores `Need`, so optional entries are stored as well; the distinction matters
    // only to a reader.
    VisitEntries(record,
                 [&info](const char* name, const auto& value, Need = Required) { info.Add(name, ToSaved(value)); });
    return info;
}

// Starts from a newly constructed record, so an optional entry that is skipped keeps its initial
// value. The stored type name is not compared here; `ReadSave` does that for the root of a file.
template <SavedRecord Record>
Record ReadRecord(const SaveObject& info) {
    Record record;
    // `T` is deduced from the field, so changing a field's type also changes what is expected in
    // the file.
    VisitEntries(record, [&info]<typename T>(const char* name, T& value, Need need = Required) {
        Guarded(need, [&] { value = ReadRequired<T>(info, name); });
    });
    // Holds for records with a field called `id`, such as buffs, summons and items, but not for a
    // hotkey's `hotkeyId`. A missing id and a stored empty one are treated alike.
    if constexpr (requires { record.id; }) {
        if (record.id.empty()) {
            record.id = GenericUtils::GetUniqueId();
        }
    }
    return record;
}

/// `value` gets a getter and a setter, `list` the list itself, and `group` entries that are optional together.
template <typename Character, typename Value, typename List, typename Group>
void VisitCharacter(Character& character, Value value, List list, Group group) {
    // The order is kept in both directions. It matters where one setter builds on earlier ones, as
    // `equipWeapons` does further down.
    value("id", &Player::Id, &Player::SetId);
    value("dataId", &Player::DataId, &Player::SetDataId);
    value("entityId", &Player::EntityId, &Player::SetEntityId);
    value("factionId", &Player::FactionId, &Player::SetFactionId, Optional);
    value("characterName", &Player::CharacterName, &Player::SetCharacterName);
    value("level", &Player::Level, &Player::SetLevel);
    value("exp", &Player::Exp, &Player::SetExp);
    value("currentHp", &Player::CurrentHp, &Player::SetCurrentHp);
    value("currentMp", &Player::CurrentMp, &Player::SetCurrentMp);
    value("currentStamina", &Player::CurrentStamina, &Player::SetCurrentStamina);
    value("currentFood", &Player::CurrentFood, &Player::SetCurrentFood);
    value("currentWater", &Player::CurrentWater, &Player::SetCurrentWater);
    // Files without the weapon sets still load. Inside the group both entries are required, so the
    // first one that fails ends the group; what was read before it stays.
    group([&] {
        value("equipWeaponSet", &Player::EquipWeaponSet, &Player::SetEquipWeaponSet);
        list("selectableWeaponSets", character.SelectableWeaponSets());
    });
    // These lists are required even when empty: a file lacking the entry fails as a whole, where
    // an empty list loads normally.
    list("attributes", character.Attributes());
    list("skills", character.Skills());
    list("skillUsages", character.SkillUsages());
    list("buffs", character.Buffs());
    list("equipItems", character.EquipItems());
    list("nonEquipItems", character.NonEquipItems());
    list("summons", character.Summons());
    value("statPoint", &Player::StatPoint, &Player::SetStatPoint);
    value("skillPoint", &Player::SkillPoint, &Player::SetSkillPoint);
    value("gold", &Player::Gold, &Player::SetGold);
    // With `userGold` present and `userCash` missing, the gold is set, the cash keeps its initial
    // value, and reading goes on with `currentMapName`.
    group([&] {
        value("userGold", &Player::UserGold, &Player::SetUserGold);
        value("userCash", &Player::UserCash, &Player::SetUserCash);
    });
    value("currentMapName", &Player::CurrentMapName, &Player::SetCurrentMapName);
    value("currentPosition", &Player::CurrentPosition, &Player::SetCurrentPosition);
    value("currentRotation", &Player::CurrentRotation, &Player::SetCurrentRotation, Optional);
    value("respawnMapName", &Player::RespawnMapName, &Player::SetRespawnMapName);
    value("respawnPosition", &Player::RespawnPosition, &Player::SetRespawnPosition);
    value("mountDataId", &Player::MountDataId, &Player::SetMountDataId, Optional);
    value("iconDataId", &Player::IconDataId, &Player::SetIconDataId, Optional);
    value("frameDataId", &Player::FrameDataId, &Player::SetFrameDataId, Optional);
    value("titleDataId", &Player::TitleDataId, &Player::SetTitleDataId, Optional);
    value("lastDeadTime", &Player::LastDeadTime, &Player::SetLastDeadTime, Optional);
    // Required, and fresh in a character's own file, because `EncodePersistentCharacterData`
    // stamps the clone before it is written.
    value("lastUpdate", &Player::LastUpdate, &Player::SetLastUpdate);
    value("isPkOn", &Player::IsPkOn, &Player::SetIsPkOn, Optional);
    value("lastPkOnTime", &Player::LastPkOnTime, &Player::SetLastPkOnTime, Optional);
    value("pkPoint", &Player::PkPoint, &Player::SetPkPoint, Optional);
    value("consecutivePkKills", &Player::ConsecutivePkKills, &Player::SetConsecutivePkKills, Optional);
    value("highestPkPoint", &Player::HighestPkPoint, &Player::SetHighestPkPoint, Optional);
    value("highestConsecutivePkKills", &Player::HighestConsecutivePkKills, &Player::SetHighestConsecutivePkKills,
          Optional);
    list("hotkeys", character.Hotkeys());
    list("quests", character.Quests());
    // After the sets, since it replaces the one in use.
    value("equipWeapons", &Player::GetEquipWeapons, &Player::SetEquipWeapons);
    // An unreadable optional list is dropped as a whole, because the list is assigned only once
    // every record in it has been read.
    list("currencies", character.Currencies(), Optional);
    list("serverBools", character.ServerBools(), Optional);
    list("serverInts", character.ServerInts(), Optional);
    list("serverFloats", character.ServerFloats(), Optional);
    list("privateBools", character.PrivateBools(), Optional);
    list("privateInts", character.PrivateInts(), Optional);
    list("privateFloats", character.PrivateFloats(), Optional);
    list("publicBools", character.PublicBools(), Optional);
    list("publicInts", character.PublicInts(), Optional);
    list("publicFloats", character.PublicFloats(), Optional);
}

// The function pointers are captured by value, so the form can outlive this call. A `std::any`
// holding another type throws `std::bad_any_cast`, which is not a `SaveError`.
template <typename Record>
CharacterSurrogates::SurrogateSelector::Surrogate FormOf(SaveObject (*write)(const Record&),
                                                         Record (*read)(const SaveObject&)) {
    return {[write](const std::any& record) { return write(std::any_cast<const Record&>(record)); },
            [read](const SaveObject& info) { return std::any(read(info)); }};
}

// `FormOf` wants a function taking `const Record&`, while `WriteRecord` takes its record by value,
// so its address would not fit.
template <SavedRecord Record>
SaveObject WriteSaved(const Record& record) {
    return WriteRecord(record);
}

/// The character, which is not copied, travels as a pointer.
CharacterSurrogates::SurrogateSelector::Surrogate CharacterForm() {
    // The cast needs exactly `const Player*`; a plain `Player*` inside the `std::any` does not
    // match and throws.
    return {[](const std::any& character) {
                return CharacterSurrogates::WriteCharacter(*std::any_cast<const Player*>(character));
            },
            [](const SaveObject& info) {
                // `std::any` holds only copyable values, hence a shared pointer rather than a
                // unique one.
                auto character = std::make_shared<Player>();
                CharacterSurrogates::ReadCharacter(info, *character);
                return std::any(std::move(character));
            }};
}

/// Every save of a character sets up its forms anew, so that hooks added since take part.
CharacterSurrogates::SurrogateSelector MakeSelector() {
    CharacterSurrogates::SurrogateSelector selector;
    CharacterSurrogates::AddAllCharacterRelatesDataSurrogate(selector);
    return selector;
}

} // namespace

void CharacterSurrogates::SurrogateSelector::AddSurrogate(std::string typeName, Surrogate surrogate) {
    // The last form added under a name wins, which lets a hook put its own form in place of a
    // built-in one.
    _surrogates.insert_or_assign(std::move(typeName), std::move(surrogate));
}

const CharacterSurrogates::SurrogateSelector::Surrogate*
CharacterSurrogates::SurrogateSelector::GetSurrogate(std::string_view typeName) const {
    // The map's transparent comparison allows the lookup without building a string. The pointer
    // stays valid while the selector lives and is not assigned anew, though a later `AddSurrogate`
    // for the same name changes what it points to.
    const auto found = _surrogates.find(typeName);
    return found == _surrogates.end() ? nullptr : &found->second;
}

void CharacterSurrogates::AddAllCharacterRelatesDataSurrogate(SurrogateSelector& surrogateSelector) {
    surrogateSelector.AddSurrogate(std::string(kCharacterType), CharacterForm());
    // `std::type_identity` only carries the record type into the lambda, so that no record has to
    // be constructed to name it.
    const auto add = [&]<SavedRecord Record>(std::type_identity<Record>) {
        surrogateSelector.AddSurrogate(std::string(kTypeName<Record>),
                                       FormOf<Record>(&WriteSaved<Record>, &ReadRecord<Record>));
    };
    add(std::type_identity<CharacterAttribute>());
    add(std::type_identity<CharacterBuff>());
    add(std::type_identity<CharacterHotkey>());
    add(std::type_identity<CharacterItem>());
    add(std::type_identity<CharacterQuest>());
    add(std::type_identity<CharacterCurrency>());
    add(std::type_identity<CharacterSkill>());
    add(std::type_identity<CharacterSkillUsage>());
    add(std::type_identity<CharacterSummon>());
    // Raised last, so hooks find the built-in forms already there and can replace them.
    DevExtUtils::InvokeStaticDevExtMethods(kHelpersClass, "AddAllCharacterRelatesDataSurrogate", surrogateSelector);
}

Engine::SaveObject CharacterSurrogates::WriteCharacter(const PlayerCharacterData& character) {
    // A file is set up alike for writing and for reading, before its character, though only a reading hook is given
    // the forms.
    MakeSelector();
    SaveObject info("Fenwyr." + std::string(kCharacterType));
    // Takes the setter only to match the call in `VisitCharacter`; writing needs just the getter.
    const auto writeValue = [&](const char* name, auto getter, auto /*setter*/, Need = Required) {
        info.Add(name, ToSaved((character.*getter)()));
    };
    const auto writeList = [&]<typename Record>(const char* name, const IList<Record>& list, Need = Required) {
        AddListValue(info, name, list, WriteRecord<Record>);
    };
    // Groups are run without a guard, so their entries are written like the others.
    VisitCharacter(character, writeValue, writeList, [](auto writeGroup) { writeGroup(); });
    const SaveContext context;
    // The hook comes after the built-in entries and before the object is returned, so what it adds
    // to `info` ends up in the file.
    DevExtUtils::InvokeStaticDevExtMethods(kHookClass, "GetObjectData", character, info, context);
    return info;
}

// Fills `character` step by step; if a required entry throws, those before it have already been
// set. A caller that must not see this reads into a temporary, as `LoadPersistentCharacterData`
// does.
void CharacterSurrogates::ReadCharacter(const Engine::SaveObject& info, PlayerCharacterData& character) {
    const SurrogateSelector selector = MakeSelector();
    // The getter is never called here: its return type, stripped of reference and const, tells
    // which type to read for the setter.
    const auto readValue = [&](const char* name, auto getter, auto setter, Need need = Required) {
        using Value = std::remove_cvref_t<decltype((character.*getter)())>;
        Guarded(need, [&] { (character.*setter)(ReadRequired<Value>(info, name)); });
    };
    const auto readList = [&]<typename Record>(const char* name, IList<Record>& list, Need need = Required) {
        // The complete list is built before `Assign`, so a bad record in it cannot leave the
        // character with half a list.
        Guarded(need, [&] { list.Assign(GetListValue(info, name, ReadRecord<Record>)); });
    };
    // The entries in a group throw as required ones, and this outer guard catches that, which is
    // what makes them optional together.
    VisitCharacter(character, readValue, readList, [](auto readGroup) { Guarded(Optional, readGroup); });
    const SaveContext context;
    // Runs once the built-in entries are in place, so a hook can rely on them and has the last
    // word on the character.
    DevExtUtils::InvokeStaticDevExtMethods(kHookClass, "SetObjectData", character, info, context, selector);
}

Engine::SaveObject CharacterSurrogates::WriteItem(const CharacterItem& item) {
    return WriteRecord(item);
}

CharacterItem CharacterSurrogates::ReadItem(const Engine::SaveObject& info) {
    return ReadRecord<CharacterItem>(info);
}

Engine::SaveObject CharacterSurrogates::WriteBuff(const CharacterBuff& buff) {
    return WriteRecord(buff);
}

CharacterBuff CharacterSurrogates::ReadBuff(const Engine::SaveObject& info) {
    return ReadRecord<CharacterBuff>(info);
}

} // namespace Fenwyr
