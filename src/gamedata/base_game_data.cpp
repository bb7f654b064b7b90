/*
 * Gives authored definitions their identity, texts and load hooks. Id() falls back to the asset's
 * name, DataId() hashes that text once and keeps the number, and Equals and CompareTo build on
 * both. Loading and unloading are passed on to the patcher when one is set.
 */
#include "gamedata/base_game_data.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/generic_utils.hpp"
#include "core/text/language.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"

namespace Fenwyr {

int BaseGameData::MakeDataId(std::string_view idText) {
    return GenericUtils::GenerateHashId(idText);
}

void BaseGameData::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("id", id);
    fields.Add("defaultTitle", defaultTitle);
    fields.Add("languageSpecificTitles", languageSpecificTitles);
    fields.Add("defaultDescription", defaultDescription);
    fields.Add("languageSpecificDescriptions", languageSpecificDescriptions);
    fields.Add("category", category);
    fields.Add("icon", icon);
}

const std::string& BaseGameData::Id() const {
    return id.empty() ? name : id;
}

int BaseGameData::DataId() const {
    // An optional marks "not computed yet", so a hash of 0 is kept like any other.
    if (!_dataId) {
        _dataId = MakeDataId(Id());
    }
    return *_dataId;
}

std::string BaseGameData::Title() const {
    return Language::GetText(languageSpecificTitles, defaultTitle);
}

std::string BaseGameData::Description() const {
    return Language::GetText(languageSpecificDescriptions, defaultDescription);
}

Engine::Task<std::shared_ptr<Engine::Sprite>> BaseGameData::GetIcon() const {
    co_return icon;
}

bool BaseGameData::Validate() {
    return ValidateHashAssetID();
}

bool BaseGameData::ValidateHashAssetID() {
    // Nothing to mend at this level, so the base Validate reports no change unless a derived type
    // overrides this.
    return false;
}

void BaseGameData::PrepareRelatesData() {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "PrepareRelatesData");
}

bool BaseGameData::Equals(const BaseGameData* other) const {
    // The numbers are compared first as a quick way out. Different id texts can share a hash, so
    // the texts are compared as well, and the type check separates definitions of different types
    // with one id.
    return other && DataId() == other->DataId() && typeid(*this) == typeid(*other) && Id() == other->Id();
}

int BaseGameData::CompareTo(const BaseGameData* other) const {
    if (!other) {
        return 1;
    }
    const int order = Engine::Text::ToLower(Id()).compare(Engine::Text::ToLower(other->Id()));
    // Ids that differ only in case tie on the lower-case text, and the exact text then decides.
    // "Apple" and "apple" therefore keep a fixed order, and 0 means identical ids.
    return order != 0 ? order : Id().compare(other->Id());
}

void BaseGameData::TestExportData() {
    // Without a patcher there is no exporter, and nothing is logged.
    if (IGameDataPatcher::Instance) {
        Engine::Log::Info("BaseGameData", "Exporting data is:\n{}", IGameDataPatcher::Instance->ExportText(*this));
    }
}

void BaseGameData::DebugDataId() const {
    Engine::Log::Info("BaseGameData", "{}", DataId());
}

void BaseGameData::OnLoad() {
    if (IGameDataPatcher::Instance) {
        IGameDataPatcher::Instance->OnGameDataLoaded(*this);
    }
}

void BaseGameData::OnUnload() {
    if (IGameDataPatcher::Instance) {
        IGameDataPatcher::Instance->OnGameDataUnloaded(*this);
    }
}

} // namespace Fenwyr
