#pragma once

#include "engine/assets/asset.hpp"
#include "engine/base/result.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr::Engine {

class Json;

/// The authored content: files in a list of root folders, named by keys that are paths from a root.
///
/// - `data/**.json` holds assets, which are known by their names.
/// - `scenes/NAME.json` is a scene.
/// - Any other node file is a template, whose key is its path without ".json".
///
/// docs/authoring.md describes the files. A file is read when first needed, with all that it refers to; every fault in
/// it is logged as an error and kept for `Errors`, and the rest of the file still loads.
namespace Content {

/// Adds a root. A file in a later root hides the same key in an earlier one, unless that is loaded already.
void Mount(std::string folder);
/// The path of the file with this key, from the latest root that has it.
std::optional<std::string> Locate(std::string_view key);
Result<std::string> Read(std::string_view key);
/// The keys of all files below a folder key with this ending, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

/// Whether a key names a file, a template or an asset.
bool Has(std::string_view key);

/// The asset of this name, or else the root of the template with this key or a component of that root: the first that
/// `accepts` takes. Null, without an error, when there is none.
Object* FindObject(std::string_view key, bool (*accepts)(Object&));
std::vector<Object*> FindAllObjects(bool (*accepts)(Object&), std::string_view templateFolder);

template <typename T>
bool Is(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}

/// `T` is an asset class, `Node`, a component class or an interface.
template <typename T>
T* Find(std::string_view key) {
    return dynamic_cast<T*>(FindObject(key, &Is<T>));
}

/// All assets of a class, in the order of their files, and then what is a `T` among the templates below a folder key.
template <typename T>
std::vector<T*> FindAll(std::string_view templateFolder = {}) {
    std::vector<T*> all;
    for (Object* object : FindAllObjects(&Is<T>, templateFolder)) {
        all.push_back(dynamic_cast<T*>(object));
    }
    return all;
}

Asset& Adopt(std::unique_ptr<Asset> asset);

/// Makes an asset at run time, and runs its load callback. It cannot be found by its name.
template <typename T>
T& Create(std::string name = {}) {
    auto asset = std::make_unique<T>();
    asset->name = std::move(name);
    return static_cast<T&>(Adopt(std::move(asset)));
}

/// Runs the unload callback. The asset then reads as absent to `Find` and to every `Ref`.
void Unload(Asset& asset);

/// Adds a data file or a template from text, as if a root held it under this key (with ".json").
void AddFile(std::string key, std::string text);

/// Writes authored JSON into the fields of an object or gives the faults.
Result<> Apply(Object& object, const Json& fields);

/// Builds the node tree of a file that is not JSON, such as a model, on a bare node.
using NodeImporter = std::function<Result<>(Node& root, std::string_view key)>;
void RegisterNodeImporter(std::string extension, NodeImporter importer);

/// A scene is named by its file's name or by its whole key.
bool HasScene(std::string_view scene);
/// What the scene holds, as a template that can be searched without opening it; null when there is no such scene.
const Node* FindScene(std::string_view scene);
/// Opens the scene inside the call, and then releases the keyed assets.
Result<> LoadScene(std::string_view scene, SceneMode mode = SceneMode::Single);
/// Opens it in a later frame. `onProgress` gets fractions from 0 to 1.
Task<Result<>> LoadSceneAsync(std::string scene, SceneMode mode = SceneMode::Single,
                              std::function<void(float)> onProgress = {});

/// Reads every asset, template and scene, so that `Errors` is complete.
void LoadEverything();
/// Each is "file: path: what is wrong".
const std::vector<std::string>& Errors();

} // namespace Content
} // namespace Fenwyr::Engine
