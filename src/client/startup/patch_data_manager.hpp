#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/base/result.hpp"
#include "engine/base/text/json.hpp"

#include <map>
#include <string>
#include <string_view>

namespace Fenwyr {

class BaseGameData;

/// Overwrites fields of definitions as they load. A patch is a JSON object of field values, in the form of an export:
///
///     PatchingData()["Fenwyr.PotionItem_Kelp Broth"] = Json::Object({{"sellPrice", 9}, {"__PATCHING", true}});
///
/// Pictures, sounds, templates and events are neither exported nor patched.
namespace PatchDataManager {

/// An object without this key is no patch; nested ones need it too.
inline constexpr std::string_view KEY_PATCHING = "__PATCHING";
inline constexpr std::string_view KEY_TYPE = "__TYPE";
inline constexpr std::string_view KEY_ID = "__ID";
inline constexpr std::string_view KEY_KEY = "__KEY";

/// From now on, definitions register themselves here.
void Install();

/// The loaded definitions by patch key. The first under a key holds it.
std::map<std::string, BaseGameData*>& PatchableData();
/// The patches that wait for their definitions to load, by patch key.
std::map<std::string, Engine::Json>& PatchingData();

/// Such as "Fenwyr.Item_Sword".
std::string GetPatchKey(const BaseGameData& data);
Engine::Json GetExportData(Engine::Object& object);
/// With the definition's type and id.
Engine::Json GetExportDataForPatching(BaseGameData& data);
/// Skips unknown names and unknown definitions, and leaves a record whose value is no object as it is. Stops at a
/// value that does not fit: the entries before it stay applied, and the field where it lies is left whole.
Engine::Result<> ApplyPatch(Engine::Object& target, const Engine::Json& patch);

} // namespace PatchDataManager
} // namespace Fenwyr
