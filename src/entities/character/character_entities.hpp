#pragma once

#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"

/// The classes that character templates use. Each warns when its template has no movement.
namespace Fenwyr {

class PlayerCharacterEntity2D : public BasePlayerCharacterEntity {
protected:
    void InitialRequiredComponents() override;
};

class MonsterCharacterEntity2D : public BaseMonsterCharacterEntity {
protected:
    void InitialRequiredComponents() override;
};

class PlayerCharacterEntity : public BasePlayerCharacterEntity {
public:
    /// Logs each step of the entity's life, as an example for add-ons.
    bool writeAddonLog = false;

    void Describe(Engine::Fields& fields) override;

protected:
    void InitialRequiredComponents() override;
};

class MonsterCharacterEntity : public BaseMonsterCharacterEntity {
public:
    /// Logs each step of the entity's life, as an example for add-ons.
    bool writeAddonLog = false;

    void Describe(Engine::Fields& fields) override;

protected:
    void InitialRequiredComponents() override;
};

/// Registers the four classes and their add-on hooks.
void InstallCharacterEntities();

} // namespace Fenwyr
