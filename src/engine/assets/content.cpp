/*
 * Serves authored content by key, on top of the one Library that holds the roots, the added texts
 * and the faults. Text is looked up among the added files first and then in the roots from the
 * latest back. Calls that load make their requests first and then call Finish once, before any
 * object is handed out.
 */
#include "engine/assets/content.hpp"

#include "engine/assets/keyed_asset.hpp"
#include "engine/assets/loading/field_reader.hpp"
#include "engine/assets/scene_check.hpp"
#include "engine/base/files.hpp"
#include "engine/scene/component.hpp"

#include <fmt/core.h>

#include <set>

namespace Fenwyr::Engine {

std::string Asset::TypeName() const {
    return "Fenwyr." + Types::NameOf(typeid(*this));
}

namespace Content {
namespace {

constexpr std::string_view kJson = ".json";
constexpr std::string_view kDataFolder = "data";
constexpr std::string_view kNodeFolders[] = {"templates", "screens", "scenes"};

// The name "intro" becomes "scenes/intro" if there is such a template. Anything else, such as a
// whole key or an unknown name, comes back as it is, so callers still have to check it.
std::string SceneKey(std::string_view scene) {
    std::string byName = fmt::format("scenes/{}", scene);
    return Library::Get().HasTemplate(byName) ? byName : std::string(scene);
}

// Only requests the templates; the caller has to call Finish. The file "templates/door.json" is
// requested as "templates/door", and files that give no root are left out.
std::vector<Node*> RequestTemplatesBelow(std::string_view folder) {
    std::vector<Node*> roots;
    for (const std::string& file : List(folder, kJson)) {
        if (Node* root = Library::Get().RequestTemplate(file.substr(0, file.size() - kJson.size()))) {
            roots.push_back(root);
        }
    }
    return roots;
}

} // namespace

void Mount(std::string folder) {
    std::vector<std::string>& roots = Library::Get().roots;
    // A folder that is mounted again moves to the end and so becomes the latest root.
    std::erase(roots, folder);
    roots.push_back(std::move(folder));
    for (std::string& key : List(kDataFolder, kJson)) {
        Library::Get().AddDataFile(std::move(key));
    }
}

void AddFile(std::string key, std::string text) {
    Library::Get().addedFiles[key] = std::move(text);
    // The part before the first slash decides: "data/items.json" is a data file. Without a slash
    // the whole key is compared.
    if (key.substr(0, key.find('/')) == kDataFolder) {
        Library::Get().AddDataFile(std::move(key));
    }
}

// Looks in the roots only; text given to AddFile has no path and is found by Read.
std::optional<std::string> Locate(std::string_view key) {
    if (!Files::IsSafeRelativePath(key)) {
        return std::nullopt;
    }
    const std::vector<std::string>& roots = Library::Get().roots;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (std::string path = Files::Join(*root, key); Files::Exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

Result<std::string> Read(std::string_view key) {
    const auto& added = Library::Get().addedFiles;
    if (const auto found = added.find(key); found != added.end()) {
        return found->second;
    }
    if (const std::optional<std::string> path = Locate(key)) {
        return Files::Read(*path);
    }
    return Failure{fmt::format("no content folder has \"{}\"", key)};
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!Files::IsSafeRelativePath(folder)) {
        return {};
    }
    // The set merges a key that several roots share and puts the keys in order.
    std::set<std::string> keys;
    for (const std::string& root : Library::Get().roots) {
        const std::string start = Files::Join(root, folder);
        for (const std::string& path : Files::ListRecursively(start, suffix)) {
            keys.insert(Files::Join(folder, path.substr(start.size())));
        }
    }
    for (const auto& [key, text] : Library::Get().addedFiles) {
        if (key.starts_with(Files::Join(folder, "")) && key.ends_with(suffix)) {
            keys.insert(key);
        }
    }
    return {keys.begin(), keys.end()};
}

bool Has(std::string_view key) {
    Library& library = Library::Get();
    return library.HasAsset(key) || library.HasTemplate(key) || Locate(key);
}

Object* FindObject(std::string_view key, bool (*accepts)(Object&)) {
    Library& library = Library::Get();
    Object* found = library.RequestAsset(key, accepts);
    // A template is requested only when no asset fits.
    if (Node* root = found ? nullptr : library.RequestTemplate(key)) {
        found = FirstAccepted(*root, accepts);
    }
    library.Finish();
    return found;
}

std::vector<Object*> FindAllObjects(bool (*accepts)(Object&), std::string_view templateFolder) {
    std::vector<Object*> all = Library::Get().RequestAssets(accepts);
    for (Node* root : RequestTemplatesBelow(templateFolder)) {
        // Gives at most one object for each template.
        if (Object* found = FirstAccepted(*root, accepts)) {
            all.push_back(found);
        }
    }
    Library::Get().Finish();
    return all;
}

Asset& Adopt(std::unique_ptr<Asset> asset) {
    return Library::Get().Adopt(std::move(asset));
}
void Unload(Asset& asset) {
    Library::Get().Unload(asset);
}

Result<> Apply(Object& object, const Json& fields) {
    Library& library = Library::Get();
    // Success means that the count of faults has not grown. It is compared after Finish, so faults
    // added there count too. The failure names only the last one; Errors has the others.
    const int faultsBefore = library.faults.Count();
    const auto* component = Cast<Component>(&object);
    const std::string source = Types::NameOf(typeid(object));
    // A component is read with the root of its own tree, other objects with none.
    FieldReader(library).Read({&object, &fields, source, "", component ? &component->GetNode().Root() : nullptr});
    library.Finish();
    return library.faults.Count() == faultsBefore ? Result<>() : Failure{library.faults.Last()};
}

void RegisterNodeImporter(std::string extension, NodeImporter importer) {
    Library::Get().importers[std::move(extension)] = std::move(importer);
}

bool HasScene(std::string_view scene) {
    return Library::Get().HasTemplate(SceneKey(scene));
}

const Node* FindScene(std::string_view scene) {
    return Find<Node>(SceneKey(scene));
}

// Checks that the scene's JSON can be read and parsed, but not what its fields hold. A scene whose
// extension has an importer passes without being read here.
Result<> CheckScene(std::string_view scene) {
    if (!HasScene(scene)) {
        return Failure{fmt::format("there is no scene \"{}\"", scene)};
    }
    const std::string key = SceneKey(scene);
    if (Library::Get().importers.contains(Files::Extension(key))) {
        return {};
    }
    const std::string file = key + std::string(kJson);
    const Result<std::string> text = Read(file);
    const Result<Json> json = text ? Library::ParseFile(*text) : Failure{text.Reason()};
    if (!json) {
        return Failure{fmt::format("{} cannot be read: {}", file, json.Reason())};
    }
    return {};
}

// A missing scene returns before anything is opened or released.
Result<> LoadScene(std::string_view scene, SceneMode mode) {
    const std::string key = SceneKey(scene);
    const Node* contents = Find<Node>(key);
    if (!contents) {
        return Failure{fmt::format("there is no scene \"{}\"", scene)};
    }
    Scenes::Open(Files::Name(key), *contents, mode);
    KeyedAssets::ReleaseAll();
    return {};
}

// The name and the callback are taken by value because the coroutine outlives the call.
Task<Result<>> LoadSceneAsync(std::string scene, SceneMode mode, std::function<void(float)> onProgress) {
    const auto report = [&onProgress](float fraction) {
        if (onProgress) {
            onProgress(fraction);
        }
    };
    // Each step has a frame of its own, so that a loading screen is drawn before it.
    report(0.0f);
    co_await NextFrame();
    // The result is dropped: this reads the content ahead, and LoadScene looks it up again and
    // reports a missing scene.
    Find<Node>(SceneKey(scene));
    report(0.5f);
    co_await NextFrame();
    Result<> loaded = LoadScene(scene, mode);
    // Reported after a failure too; only the result tells the two apart.
    report(1.0f);
    co_return loaded;
}

void LoadEverything() {
    Library::Get().RequestAssets(&Is<Asset>);
    for (const std::string_view folder : kNodeFolders) {
        RequestTemplatesBelow(folder);
    }
    Library::Get().Finish();
}

const std::vector<std::string>& Errors() {
    return Library::Get().faults.All();
}

} // namespace Content
} // namespace Fenwyr::Engine
