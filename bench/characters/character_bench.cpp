/*
 * Times two costs of a heavily equipped character: working out its cached stats anew, and writing
 * or reading its whole record as bytes. Both benchmarks build a Veteran, whose constructor sets up
 * the game data and the game instance before it registers definitions and puts attributes,
 * equipment and buffs on the character. The definitions sit in static maps, so they outlive each
 * Veteran and are shared between runs, while the character is made afresh. Only the serialization
 * run fills the bag, so the bag's items do not weigh on the recache figure.
 */
#include "characters/player_character.hpp"
#include "engine/assets/content.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/equipment/equipment_items.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/module.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "records/character/player_character_data.hpp"

#include <benchmark/benchmark.h>

#include <map>

namespace Fenwyr {

namespace {

using Engine::Content::Create;

constexpr int kArmorPieces = 8;
constexpr int kBuffs = 10;
constexpr int kItems = 100;
// Sources share out the kinds by index modulo this. Of the ten buffs, kinds 0 and 1 get three
// each, and kinds 2 and 3 get two each.
constexpr int kKinds = 4;

/// A late-game character: gems in every piece, and every source adds stats, an attribute and a resistance.
class Veteran {
public:
    Veteran() {
        InstallGameData();
        // The benchmark library may call a benchmark several times in one process while it settles
        // the iteration count, so the game instance may be there already.
        if (!GameInstance::Singleton()) {
            Engine::Node::Create("Game").AddComponent<GameInstance>();
        }
        // This loop has to come before Equip and the buffs: Strengthen indexes both lists by kind
        // and would read past their end if they were still empty.
        for (int kind = 0; kind < kKinds; ++kind) {
            _attributes.push_back(&Registered<Attribute>("Attribute", kind));
            _elements.push_back(&Registered<DamageElement>("Element", kind));
            character.Attributes().Add(CharacterAttribute::Create(*_attributes.back(), 20));
        }
        character.SetDataId(Registered<PlayerCharacter>("Class", 0).DataId());
        character.SetLevel(50);
        Equip();
        for (int index = 0; index < kBuffs; ++index) {
            auto& effect = Registered<StatusEffect>("Effect", index);
            Strengthen(effect.buff, index);
            character.Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, effect.DataId()));
        }
    }

    /// One in five is equipment.
    void FillBag() {
        // Indices 0, 5, 10 and so on up to 95 become weapons with gems, 20 in all; the other 80
        // are junk.
        for (int index = 0; index < kItems; ++index) {
            character.NonEquipItems().Add(index % 5 == 0 ? Piece(Registered<WeaponItem>("Spare", index), index)
                                                         : CharacterItem::Create(Registered<JunkItem>("Junk", index)));
        }
    }

    PlayerCharacterData character;

private:
    /// Each run gets the same definitions, since the first under a name stays registered.
    template <typename Data>
    static Data& Registered(const std::string& kind, int index) {
        // Each type of Data has a map of its own, so equal names under different types do not
        // clash.
        static std::map<std::string, Data*> made;
        // A new key starts with a null pointer, and filling it through this reference stores the
        // definition in the map.
        Data*& data = made[kind + std::to_string(index)];
        if (!data) {
            data = &Create<Data>(kind + std::to_string(index));
        }
        RelatedData::Register(data);
        return *data;
    }

    // It assigns and does not add, so strengthening a shared definition again for the next Veteran
    // leaves the same values. Index 5, for example, gives 2 of attribute 1 and 0.01 of resistance
    // to element 1.
    void Strengthen(StatIncrements& source, int index) const {
        source.increaseStats.baseStats.hp = 10.0f;
        source.increaseAttributes = {{_attributes[index % kKinds], {2.0f}}};
        source.increaseResistances = {{_elements[index % kKinds], {0.01f}}};
    }

    CharacterItem Piece(BaseEquipmentItem& item, int index) const {
        Strengthen(item, index);
        auto& gem = Registered<SocketEnhancerItem>("Gem", 0);
        gem.socketEnhanceEffect.stats.mp = 5.0f;
        return CharacterItem::Create(item, 5, 1, false, std::vector{0, 0, 0, 0, 0, gem.DataId(), gem.DataId()});
    }

    void Equip() {
        character.SetEquipWeapons(
            {Piece(Registered<WeaponItem>("Sword", 0), 0), Piece(Registered<ShieldItem>("Shield", 0), 1)});
        // Eight pieces over four kinds strengthen each kind twice, on top of the sword for kind 0
        // and the shield for kind 1.
        for (int index = 0; index < kArmorPieces; ++index) {
            character.EquipItems().Add(Piece(Registered<ArmorItem>("Armour", index), index));
        }
    }

    std::vector<Attribute*> _attributes;
    std::vector<DamageElement*> _elements;
};

void Recache(benchmark::State& state) {
    const Veteran veteran;
    for (auto _ : state) {
        // The mark has to be set inside the loop, so that the read after it pays for a rebuild on
        // each pass.
        MarkToMakeCaches(veteran.character);
        benchmark::DoNotOptimize(GetCaches(veteran.character).MaxHp());
    }
}

void Serialize(benchmark::State& state) {
    Veteran veteran;
    veteran.FillBag();
    ByteWriter writer;
    // The reading run needs these bytes before its loop starts. The writing run clears them on
    // each pass, so its output does not pile up.
    writer.Write(veteran.character);
    const bool isReading = state.range(0) == 1;
    for (auto _ : state) {
        if (isReading) {
            // A new record for each pass keeps earlier contents out of the read; making and
            // destroying it counts in the time.
            PlayerCharacterData fresh;
            ByteReader(writer.Data()).Read(fresh);
            benchmark::DoNotOptimize(fresh.Level());
        } else {
            writer.Clear();
            writer.Write(veteran.character);
        }
    }
}

BENCHMARK(Recache)->Name("Character/Recache")->Unit(benchmark::kMicrosecond);
BENCHMARK(Serialize)->Name("Character/Serialize")->ArgName("reading")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Fenwyr
