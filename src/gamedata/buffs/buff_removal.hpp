#pragma once

#include "engine/base/tasks/task.hpp"
#include "gamedata/stats/incremental.hpp"
#include "records/character/character_buff.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

class BaseGameData;

/// Names the definition that a buff comes from.
struct BuffSourceData {
    BuffType type = BuffType::SkillBuff;
    BaseGameData* data = nullptr;

    std::string Title() const;
    std::string Description() const;
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetIcon() const;
    /// Whether the definition really carries a buff of this type.
    bool IsValid() const;
    /// "<type number>_<data id>", as a buff record's key; empty without data.
    std::string GetId() const;
    bool operator==(const BuffSourceData& other) const;
    void Describe(Engine::Fields& fields);
};

/// A buff source that a buff removes, or guards against, with a chance.
struct BuffRemoval {
    BuffSourceData source;
    /// By the level of the removing buff.
    IncrementalFloat removalChance;
    float maxChance = 1.0f;
    std::vector<float> maxChanceEachLevels;

    std::string Title() const { return source.Title(); }
    std::string Description() const { return source.Description(); }
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetIcon() const { return source.GetIcon(); }
    bool IsValid() const { return source.IsValid(); }
    std::string GetId() const { return source.GetId(); }

    /// The chance of removing a buff of that level; higher levels are harder to remove.
    float GetChanceByLevel(float totalChance, int level) const;
    bool RandomRemoveOccurs(float totalChance, int level) const;
    /// One entry for each level that the total reaches: the level in {0}, the percentage in {1}.
    std::string GetChanceEntriesText(float totalChance, std::string_view format,
                                     std::string_view separator = ",") const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
