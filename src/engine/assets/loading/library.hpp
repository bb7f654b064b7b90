#pragma once

#include "engine/assets/content.hpp"
#include "engine/assets/loading/place.hpp"
#include "engine/base/text/json.hpp"

#include <deque>
#include <map>
#include <unordered_map>

namespace Fenwyr::Engine {

/// JSON that waits to be read into an object whose surroundings already exist.
struct FieldsToRead {
    Object* object;
    const Json* json;
    std::string_view file;
    std::string path;
    /// For a component: the root of the file's tree, which bounds its references.
    Node* root = nullptr;
};

/// All that has been loaded, behind the functions of `Content`.
///
/// Files refer to each other in rings, so loading has two steps. Asking for an asset or template makes the bare objects
/// and queues their fields. `Finish` reads the queue, which asks for more, and then runs the load callbacks.
class Library {
public:
    using Accepts = bool (*)(Object&);

    static Library& Get();

    Faults faults;
    std::vector<std::string> roots;
    std::map<std::string, std::string, std::less<>> addedFiles;
    std::map<std::string, Content::NodeImporter, std::less<>> importers;

    /// Notes a file whose assets are to be indexed before the next look-up.
    void AddDataFile(std::string key);
    /// Parsed once and kept. Null, after a fault, when it is missing or malformed.
    const JsonMember* Parse(const std::string& key, const Place& askedAt);
    /// The object that a file's text holds, or what is wrong with it.
    static Result<Json> ParseFile(std::string_view text);

    bool HasAsset(std::string_view name);
    /// Null when there is none. With a place, the same file is preferred and a choice between others is a fault.
    Object* RequestAsset(std::string_view name, Accepts accepts, const Place* askedAt = nullptr);
    std::vector<Object*> RequestAssets(Accepts accepts);
    std::vector<std::string> AssetNames(Accepts accepts);
    bool HasTemplate(std::string_view key) const;
    Node* RequestTemplate(std::string_view key);

    /// Makes an asset of the class that its "type" names. Null after a fault.
    Asset* MakeAsset(std::string name, const Json& json, const Place& place);
    /// Null after a fault.
    const RegisteredType* FindType(std::string_view name, const Place& place);
    Asset& Adopt(std::unique_ptr<Asset> asset);
    void Unload(Asset& asset);

    /// Ends every asset, as shutdown does to the templates that assets refer to, and forgets every file read. What is
    /// asked for after that is made afresh from the files, as in a new run.
    void EndAll();

    void Queue(FieldsToRead fields) { _queue.push_back(std::move(fields)); }
    void QueueLoadCallback(Asset& asset) { _awaitingCallback.push_back(&asset); }
    void Finish();

private:
    struct Entry {
        Asset* asset;
        const Json* json;
        std::string_view file;
        bool isRequested = false;
    };

    void IndexNewFiles();
    Asset& Request(Entry& entry);

    std::vector<std::string> _unindexedFiles;
    /// In the order they were indexed in.
    std::vector<std::string> _indexedFiles;
    /// The member's key is the file's, at an address that stays.
    std::unordered_map<std::string, std::optional<JsonMember>> _parsed;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::deque<Entry> _entries;
    std::unordered_map<std::string_view, std::vector<Entry*>> _entriesByName;
    std::map<std::string, Ref<Node>, std::less<>> _templates;
    std::deque<FieldsToRead> _queue;
    std::deque<Asset*> _awaitingCallback;
    bool _isReading = false;
};

/// The node itself if it is accepted, or else its first component that is.
Object* FirstAccepted(Node& node, Library::Accepts accepts);

} // namespace Fenwyr::Engine
