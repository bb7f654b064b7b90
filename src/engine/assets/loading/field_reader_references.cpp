/*
 * Turns JSON that points at other objects into pointers. A reference field takes null, an object
 * that describes a new asset on the spot, a name, or a path through the node tree; names are put
 * off, paths are followed at once. Event bindings find their targets by the same path search and
 * then look for the named action among the candidates. An object found by name may still wait for
 * its own fields until Library::Finish reads them.
 */
#include "engine/assets/loading/field_reader.hpp"
#include "engine/assets/loading/node_paths.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine {

void FieldReader::ReadReference(void* address, const FieldType& type, const Json& json, const Place& place) {
    if (json.IsNull()) {
        type.setObject(address, nullptr);
        return;
    }
    if (json.IsObject()) {
        ReadAssetInPlace(address, type, json, place);
        return;
    }
    if (!ExpectKind(json, Json::Kind::String, "a name", place, _faults)) {
        return;
    }
    const std::string_view text = json.String();
    // A Pointer field takes names only, with or without the '@'. Elsewhere the '@' tells a name
    // from a tree path: "@bell" is kept as "bell". The place becomes text now because it chains
    // through stack frames that are gone when the name is resolved, while the name stays a view
    // into the JSON, which must outlive the list.
    if (type.kind == FieldKind::Pointer || !_node || text.starts_with('@')) {
        _namedReferences.push_back({address, &type, text.substr(text.starts_with('@') ? 1 : 0), place.Path()});
    } else if (Object* found = FindInTree(text, type, place)) {
        type.setObject(address, found);
    }
}

void FieldReader::ReadAssetInPlace(void* address, const FieldType& type, const Json& json, const Place& place) {
    static constexpr std::string_view kAssetMembers[] = {"type", "name"};

    Asset* asset = _library.MakeAsset(json["name"].String(), json, place);
    if (!asset) {
        return;
    }
    // A refused asset stays owned by the library, but its fields are not read and its load
    // callback is not queued.
    if (!type.setObject(address, asset)) {
        _faults.Add(place, fmt::format("{} is no {}", json["type"].String(), Types::NameOf(*type.type)));
        return;
    }
    _assetsInPlace.push_back(asset);
    // Queued before the members are read, so an asset nested in this one gets its callback after
    // it.
    _library.QueueLoadCallback(*asset);
    ReadMembers(Fields::Of(*asset), json, place, kAssetMembers);
}

// Assets given in place come first, as the library's index of names does not hold them, then
// indexed assets, then templates. An asset of an unaccepted type is passed over, so it does not
// hide a template of the same name.
Object* FieldReader::FindNamed(std::string_view name, const FieldType& type, const Place& place) {
    for (Asset* asset : _assetsInPlace) {
        if (asset->name == name && type.accepts(*asset)) {
            return asset;
        }
    }
    if (Object* asset = _library.RequestAsset(name, type.accepts, &place)) {
        return asset;
    }
    const std::string wanted = Types::NameOf(*type.type);
    if (Node* root = _library.RequestTemplate(name)) {
        Object* found = FirstAccepted(*root, type.accepts);
        if (!found) {
            _faults.Add(place, fmt::format("the root of {} has no {}", name, wanted));
        }
        return found;
    }
    std::vector<std::string> known = _library.AssetNames(type.accepts);
    // A name with a slash may be a misspelt template, so the files of its folder join the
    // suggestions, without the extension that references leave out.
    if (const std::size_t slash = name.find('/'); slash != name.npos) {
        for (const std::string& file : Content::List(name.substr(0, slash), ".json")) {
            known.push_back(file.substr(0, file.rfind('.')));
        }
    }
    _faults.AddUnknown(place, wanted, name, known);
    return nullptr;
}

std::vector<Object*> FieldReader::CandidatesInTree(std::string_view path, const Place& place) {
    if (!_node) {
        _faults.Add(place, "only a component can refer to a node");
        return {};
    }
    // The last colon splits off a component name. Nothing before it means the current node, so
    // ":Bell#2" is the second Bell there; without a colon the whole path names a node.
    const std::size_t colon = path.rfind(':');
    Node* node = NodePaths::Resolve(*_node, *_root, path.substr(0, colon), place, _faults);
    if (!node) {
        return {};
    }
    if (colon == path.npos) {
        const std::vector<Component*> components = node->FindComponents<Component>();
        std::vector<Object*> candidates(components.begin(), components.end());
        candidates.push_back(node);
        return candidates;
    }
    const auto [typeName, number] = NodePaths::ComponentName::Parse(path.substr(colon + 1));
    const RegisteredType* type = _library.FindType(typeName, place);
    if (Component* component = type ? NodePaths::FindComponent(*node, *type->type, number) : nullptr) {
        return {component};
    }
    if (type) {
        _faults.Add(place, fmt::format("{} has no {}", node->Path(), path.substr(colon + 1)));
    }
    return {};
}

Object* FieldReader::FindInTree(std::string_view path, const FieldType& type, const Place& place) {
    const std::vector<Object*> candidates = CandidatesInTree(path, place);
    for (Object* candidate : candidates) {
        if (type.accepts(*candidate)) {
            return candidate;
        }
    }
    // No candidates means that CandidatesInTree has already reported why, so no second fault is
    // added.
    if (!candidates.empty()) {
        _faults.Add(place, fmt::format("\"{}\" has no {}", path, Types::NameOf(*type.type)));
    }
    return nullptr;
}

void FieldReader::ReadEvent(EventBase& event, const Json& json, const Place& place) {
    // A lone value counts as a list of one, and its faults are placed at index 0. A faulty binding
    // is dropped while the others are kept.
    const std::span<const Json> items = json.IsArray() || json.IsNull() ? json.Items() : std::span(&json, 1);
    std::vector<Binding> bindings;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (std::optional<Binding> binding = ReadBinding(items[index], place.At(index))) {
            bindings.push_back(std::move(*binding));
        }
    }
    event.SetBindings(std::move(bindings));
}

std::optional<Binding> FieldReader::ReadBinding(const Json& json, const Place& place) {
    // The argument is left out of the ordinary members because its type is known only once the
    // action is found.
    static constexpr std::string_view kArgument[] = {"argument"};

    if (!ExpectKind(json, Json::Kind::Object, "a binding", place, _faults)) {
        return std::nullopt;
    }
    std::string target = ".";
    std::string action;
    Fields members;
    members.Add("target", target);
    members.Add("action", action);
    ReadMembers(members, json, place, kArgument);

    const std::vector<Object*> candidates = CandidatesInTree(target, place.At("target"));
    std::vector<std::string> known;
    for (Object* candidate : candidates) {
        const Fields fields = Fields::Of(*candidate, Fields::Wanted::FieldsAndActions);
        const NamedAction* found = fields.FindAction(action);
        if (!found) {
            std::ranges::transform(fields.Actions(), std::back_inserter(known),
                                   [](const NamedAction& other) { return std::string(other.name); });
            continue;
        }
        const Json* argument = json.Find("argument");
        // The first candidate with the action decides. An argument that it does not take ends the
        // search, even if a later candidate has an action of that name that would take it.
        if (argument && !found->parameter) {
            _faults.Add(place, fmt::format("{} takes no argument", action));
            return std::nullopt;
        }
        return Binding{candidate, action,
                       argument ? ReadArgument(*found->parameter, *argument, place.At("argument")) : ActionArgument()};
    }
    if (!candidates.empty()) {
        _faults.AddUnknown(place, "action", action, known);
    }
    return std::nullopt;
}

ActionArgument FieldReader::ReadArgument(const FieldType& parameter, const Json& json, const Place& place) {
    const auto readAs = [&]<typename T>(T value, FieldType type) {
        ReadPlainValue(&value, type, json, place, _faults);
        return value;
    };
    switch (parameter.kind) {
    case FieldKind::Bool:
        return readAs(false, kFieldType<bool>);
    case FieldKind::Integer:
        return readAs(0, kFieldType<int>);
    case FieldKind::Float:
        return readAs(0.0f, kFieldType<float>);
    case FieldKind::Floats:
        return readAs(Vector2(), kFieldType<Vector2>);
    case FieldKind::Enumeration: {
        // The type describes an int but borrows the parameter's kind and table, so an enumeration
        // of any class can be read into a plain int.
        FieldType asInt = kFieldType<int>;
        asInt.kind = FieldKind::Enumeration;
        asInt.enumTable = parameter.enumTable;
        return readAs(0, asInt);
    }
    case FieldKind::Pointer:
    case FieldKind::Reference: {
        const std::string_view text = json.String();
        // Unlike the names in fields, this one is resolved at once, so of the assets given in
        // place it can find only those read before it.
        return Ref<Object>(text.starts_with('@') ? FindNamed(text.substr(1), parameter, place)
                                                 : FindInTree(text, parameter, place));
    }
    default:
        return readAs(std::string(), kFieldType<std::string>);
    }
}

} // namespace Fenwyr::Engine
