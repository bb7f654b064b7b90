#pragma once

#include "core/text/language.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/tasks/task.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

/// Anything that the game instance registers under a data id.
class IGameData {
public:
    virtual ~IGameData() = default;
    virtual const std::string& Id() const = 0;
    virtual int DataId() const = 0;
    /// Mends the data and converts older fields; true when anything changed.
    virtual bool Validate() = 0;
    /// Registers everything that the data refers to.
    virtual void PrepareRelatesData() = 0;
};

/// Anything whose fields a patch may overwrite.
class IPatchableData {
public:
    virtual ~IPatchableData() = default;
    virtual const std::string& Id() const = 0;
};

/// The base of all authored definitions: an id, texts by language, a category and an icon.
class BaseGameData : public Engine::Asset, public IGameData, public IPatchableData {
public:
    /// When empty, the asset's name stands in.
    std::string id;
    std::string defaultTitle;
    std::vector<LanguageData> languageSpecificTitles;
    std::string defaultDescription;
    std::vector<LanguageData> languageSpecificDescriptions;
    std::string category;
    std::shared_ptr<Engine::Sprite> icon;

    /// The data id of any id text, whether or not a definition has it.
    static int MakeDataId(std::string_view idText);

    void Describe(Engine::Fields& fields) override;
    const std::string& Id() const override;
    /// Fixed at the first read, even if `id` is written later.
    int DataId() const override;
    virtual std::string Title() const;
    virtual std::string Description() const;
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetIcon() const;
    bool Validate() override;
    virtual bool ValidateHashAssetID();
    void PrepareRelatesData() override;

    /// True for a definition of the same type and id.
    bool Equals(const BaseGameData* other) const;
    /// Orders by id; every definition comes after none.
    int CompareTo(const BaseGameData* other) const;
    const std::string& ToString() const { return Id(); }

    /// Writes the definition's exported fields to the log.
    void TestExportData();
    void DebugDataId() const;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    mutable std::optional<int> _dataId;
};

/// Keeps track of loaded definitions and writes waiting patches into them.
class IGameDataPatcher {
public:
    /// Filled by the client before content loads; without it definitions stay as authored.
    static inline IGameDataPatcher* Instance = nullptr;

    virtual ~IGameDataPatcher() = default;
    virtual void OnGameDataLoaded(BaseGameData& data) = 0;
    virtual void OnGameDataUnloaded(BaseGameData& data) = 0;
    /// The definition's export data as JSON text.
    virtual std::string ExportText(BaseGameData& data) = 0;
};

} // namespace Fenwyr
