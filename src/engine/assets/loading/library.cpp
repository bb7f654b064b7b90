/*
 * Finds, makes and ends assets and templates. Data files are noted first and indexed at the next
 * look-up, which makes a bare asset for each valid entry; the first request for it queues its
 * fields and load callback. Templates are built from their file on request and kept by key. Finish
 * works off both queues, and until then a requested asset may have no fields read. EndAll drops
 * everything but the list of files to index again.
 */
#include "engine/assets/loading/library.hpp"

#include "engine/assets/loading/field_reader.hpp"
#include "engine/assets/loading/tree_builder.hpp"
#include "engine/base/files.hpp"
#include "engine/base/guarded.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

Library& Library::Get() {
    // Never destroyed: game data is held by plain pointer from static registries until shutdown, which ends it.
    static auto* library = [] {
        Frame::On(Phase::Shutdown).Add([] { Get().EndAll(); });
        return new Library;
    }();
    return *library;
}

void Library::AddDataFile(std::string key) {
    _unindexedFiles.push_back(std::move(key));
}

const JsonMember* Library::Parse(const std::string& key, const Place& askedAt) {
    // An entry without a value marks a file that failed to parse, which is not parsed again. A
    // file that could not be read leaves no entry, so the next call tries it again.
    if (const auto known = _parsed.find(key); known != _parsed.end()) {
        return known->second ? &*known->second : nullptr;
    }
    const Result<std::string> text = Content::Read(key);
    if (!text) {
        faults.AddUnknown(askedAt, "file", key, Content::List(key.substr(0, key.find('/')), ".json"));
        return nullptr;
    }
    std::optional<JsonMember>& parsed = _parsed[key];
    Result<Json> json = ParseFile(*text);
    if (!json) {
        faults.Add(Place(key), json.Reason());
        return nullptr;
    }
    return &parsed.emplace(JsonMember{key, std::move(*json)});
}

Result<Json> Library::ParseFile(std::string_view text) {
    Result<Json> json = Json::Parse(text, Json::DuplicateKeys::Refuse);
    if (json && !json->IsObject()) {
        return Failure{"the file must hold an object"};
    }
    return json;
}

void Library::IndexNewFiles() {
    for (const std::string& key : std::exchange(_unindexedFiles, {})) {
        const JsonMember* file = _parsed.contains(key) ? nullptr : Parse(key, Place(key));
        if (!file) {
            continue;
        }
        _indexedFiles.push_back(key);
        for (const auto& [name, json] : file->value.Members()) {
            if (Asset* asset = MakeAsset(name, json, Place(file->key, name))) {
                // The deque keeps each entry at its address while it grows, as the pointers kept
                // by name need. The name and file are views into the parsed file, which must
                // outlive the entry.
                _entriesByName[name].push_back(&_entries.emplace_back(Entry{asset, &json, file->key}));
            }
        }
    }
}

bool Library::HasAsset(std::string_view name) {
    IndexNewFiles();
    return _entriesByName.contains(name);
}

// Suppose files A and B both hold an accepted "bell", B indexed last. Asked from A, this gives
// A's. Asked from a third file, it reports the clash and still gives B's; without a place it gives
// B's and reports nothing.
Object* Library::RequestAsset(std::string_view name, Accepts accepts, const Place* askedAt) {
    if (!HasAsset(name)) {
        return nullptr;
    }
    std::vector<Entry*> matches;
    for (Entry* entry : _entriesByName.at(name)) {
        if (entry->asset->IsDestroyed() || !accepts(*entry->asset)) {
            continue;
        }
        if (askedAt && entry->file == askedAt->File()) {
            return &Request(*entry);
        }
        matches.push_back(entry);
    }
    if (askedAt && matches.size() > 1) {
        faults.Add(*askedAt, fmt::format("\"{}\" is in both {} and {}", name, matches[0]->file, matches[1]->file));
    }
    return matches.empty() ? nullptr : &Request(*matches.back());
}

std::vector<Object*> Library::RequestAssets(Accepts accepts) {
    IndexNewFiles();
    std::vector<Object*> assets;
    for (Entry& entry : _entries) {
        if (!entry.asset->IsDestroyed() && accepts(*entry.asset)) {
            assets.push_back(&Request(entry));
        }
    }
    return assets;
}

// Covers only the files indexed so far. FindNamed calls RequestAsset first, which brings the index
// up to date.
std::vector<std::string> Library::AssetNames(Accepts accepts) {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if (accepts(*entry.asset)) {
            names.push_back(entry.asset->name);
        }
    }
    return names;
}

Asset& Library::Request(Entry& entry) {
    // The flag makes sure that an entry's fields and callback are queued once, however often it is
    // requested.
    if (!std::exchange(entry.isRequested, true)) {
        Queue({entry.asset, entry.json, entry.file, entry.asset->name});
        QueueLoadCallback(*entry.asset);
    }
    return *entry.asset;
}

bool Library::HasTemplate(std::string_view key) const {
    // A key is taken as a full file name only if an importer handles its extension; otherwise
    // "props/crate" means "props/crate.json".
    const std::string file = importers.contains(Files::Extension(key)) ? std::string(key) : fmt::format("{}.json", key);
    return addedFiles.contains(file) || Content::Locate(file);
}

Node* Library::RequestTemplate(std::string_view key) {
    if (const auto known = _templates.find(key); known != _templates.end() && known->second) {
        return known->second;
    }
    if (!HasTemplate(key)) {
        return nullptr;
    }
    Node& root = Node::CreateTemplate(Files::Stem(key));
    root.SetSourceKey(std::string(key));
    // Stored before it is built, so that a file which leads back to this template gets the same
    // root instead of starting the build again.
    _templates[std::string(key)] = root;
    TreeBuilder(*this).BuildFile(root, std::string(key), Place(key));
    return &root;
}

const RegisteredType* Library::FindType(std::string_view name, const Place& place) {
    const RegisteredType* type = Types::Find(name);
    if (!type) {
        std::vector<std::string> known;
        for (const RegisteredType* other : Types::All()) {
            known.push_back(other->name);
        }
        faults.AddUnknown(place, "type", name, known);
    }
    return type;
}

Asset* Library::MakeAsset(std::string name, const Json& json, const Place& place) {
    if (!json["type"].IsString()) {
        faults.Add(place, "an asset is an object that names its \"type\"");
        return nullptr;
    }
    const RegisteredType* type = FindType(json["type"].String(), place);
    if (!type) {
        return nullptr;
    }
    // An object that turns out to be no asset is deleted on return. An asset passes to the
    // library, and its address stays the same while the list of owners grows.
    std::unique_ptr<Object> object = type->make();
    if (!Content::Is<Asset>(*object)) {
        faults.Add(place, fmt::format("{} is not an asset class", type->name));
        return nullptr;
    }
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(object.release()));
    asset.name = std::move(name);
    return &asset;
}

// An adopted asset gets its callback at once, not through the queue. It has no entry, so requests
// by name do not find it.
Asset& Library::Adopt(std::unique_ptr<Asset> asset) {
    Asset& adopted = *_assets.emplace_back(std::move(asset));
    adopted.OnLoad();
    return adopted;
}

void Library::Unload(Asset& asset) {
    // The object stays allocated until EndAll, so pointers to it can still be asked whether it is
    // destroyed. Unloading it again does nothing.
    if (!asset.IsDestroyed()) {
        asset.OnUnload();
        asset.MarkDestroyed();
    }
}

void Library::EndAll() {
    // The queues hold plain pointers to assets and JSON that are freed below. All assets are
    // unloaded before the first is freed, and the parsed files go after the entries that point
    // into them.
    _queue.clear();
    _awaitingCallback.clear();
    for (const std::unique_ptr<Asset>& asset : _assets) {
        Guarded("Content", [&] { Unload(*asset); });
    }
    _entriesByName.clear();
    _entries.clear();
    _templates.clear();
    _assets.clear();
    _parsed.clear();
    faults = {};
    // Files indexed before come ahead of those still waiting. This keeps their order, which
    // decides between assets of the same name.
    std::vector<std::string> files = std::exchange(_indexedFiles, {});
    std::ranges::move(_unindexedFiles, std::back_inserter(files));
    _unindexedFiles = std::move(files);
}

void Library::Finish() {
    // A resource's loader may ask for content in the middle of a read; the outer call then finishes that too.
    if (std::exchange(_isReading, true)) {
        return;
    }
    while (!_queue.empty()) {
        const FieldsToRead next = std::move(_queue.front());
        _queue.pop_front();
        FieldReader(*this).Read(next);
    }
    _isReading = false;

    // Callbacks start when no fields are left in the queue. One of them may call Finish again, so
    // each asset is taken off the list before its call and is not called twice.
    while (!_awaitingCallback.empty()) {
        Asset& asset = *_awaitingCallback.front();
        _awaitingCallback.pop_front();
        Guarded("Content", [&] { asset.OnLoad(); });
    }
}

Object* FirstAccepted(Node& node, Library::Accepts accepts) {
    if (accepts(node)) {
        return &node;
    }
    for (int index = 0; index < node.ComponentCount(); ++index) {
        if (accepts(node.ComponentAt(index))) {
            return &node.ComponentAt(index);
        }
    }
    return nullptr;
}

} // namespace Fenwyr::Engine
