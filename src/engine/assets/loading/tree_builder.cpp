/*
 * Builds a tree of nodes from template files, with BuildFile and BuildNode calling each other
 * wherever a node names a template. In each node the template is applied first and the node's own
 * members after it, so the outer file has the last word. Fields of components are not read here
 * but queued in the library with their JSON. Problems become faults in the library, and building
 * goes on with what remains. The open files, depth and steps are shared by the whole recursion and
 * stop it from running away.
 */
#include "engine/assets/loading/tree_builder.hpp"

#include "engine/assets/loading/field_reader.hpp"
#include "engine/assets/loading/node_paths.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/text.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine {
namespace {

// Each level is an open BuildNode call, whether it came from a child, an override or a template,
// so this also bounds the call stack.
constexpr int kMaxDepth = 100;
// A few templates that each hold the next many times would otherwise fill the memory.
constexpr int kMaxSteps = 100'000;

} // namespace

void TreeBuilder::BuildFile(Node& root, const std::string& key, const Place& askedAt) {
    // An importer for the extension fills the root by itself. Other keys are taken as templates
    // and get ".json" appended below.
    if (const auto importer = _library.importers.find(Files::Extension(key)); importer != _library.importers.end()) {
        if (const Result<> imported = importer->second(root, key); !imported) {
            _library.faults.Add(askedAt, imported.Reason());
        }
        return;
    }
    // If a holds b and b holds a, the second request for a finds it still open and reports "a > b
    // > a". Only open files count, so two siblings may use the same template.
    if (std::ranges::find(_openFiles, key) != _openFiles.end()) {
        _library.faults.Add(askedAt,
                            fmt::format("templates hold each other: {} > {}", Text::Join(_openFiles, " > "), key));
        return;
    }
    if (const JsonMember* file = _library.Parse(key + ".json", askedAt)) {
        _openFiles.push_back(key);
        // The node is its own root here, so components of this file are queued with this node as
        // root even when it sits deep inside another tree.
        BuildNode(root, root, file->value, Place(file->key));
        _openFiles.pop_back();
    }
}

void TreeBuilder::BuildNode(Node& node, Node& root, const Json& json, const Place& place) {
    // The kind is tested first, so a value that is no object uses up no step. Leaving before the
    // increment keeps _depth balanced.
    if (!ExpectKind(json, Json::Kind::Object, "a node", place, _library.faults) || !IsWithinLimits(place)) {
        return;
    }
    ++_depth;
    // The template is built into this same node, not into a child of it. If its key is no string,
    // the node is still built from its other members.
    const Json* held = json.Find("template");
    if (held && ExpectKind(*held, Json::Kind::String, "a template's key", place.At("template"), _library.faults)) {
        BuildFile(node, held->String(), place.At("template"));
    }
    ReadProperties(node, json, place);
    if (const Json* components = json.Find("components")) {
        BuildComponents(node, root, *components, place.At("components"));
    }
    // The children listed in this JSON do not exist yet, so a path can only reach nodes that were
    // there before, such as those from the template.
    if (const Json* overrides = json.Find("overrides")) {
        ApplyOverrides(node, root, *overrides, place.At("overrides"));
    }
    if (const Json* children = json.Find("children")) {
        BuildChildren(node, root, *children, place.At("children"));
    }
    --_depth;
}

void TreeBuilder::ReadProperties(Node& node, const Json& json, const Place& place) {
    // Starting from the node's present values lets a member that the JSON leaves out keep what the
    // template gave it.
    Vector3 position = node.LocalPosition();
    Quaternion rotation = node.LocalRotation();
    Vector3 scale = node.LocalScale();
    int layer = node.Layer();
    bool active = node.IsActiveSelf();

    Fields fields;
    fields.Add("name", node.name);
    fields.Add("tag", node.tag);
    fields.Add("layer", layer);
    fields.Add("active", active);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    // BuildNode handles these members itself, so they are named to the reader apart from the
    // fields.
    static constexpr std::string_view kStructure[] = {"template", "components", "overrides", "children"};
    FieldReader(_library).ReadMembers(fields, json, place, kStructure);

    if (layer < 0 || layer >= Layers::kCount) {
        _library.faults.Add(place.At("layer"), "a layer is a number from 0 to 31");
    }
    node.SetLayer(layer);
    node.SetActive(active);
    node.SetLocalPose(position, rotation, scale);
}

void TreeBuilder::BuildComponents(Node& node, Node& root, const Json& components, const Place& place) {
    ExpectKind(components, Json::Kind::Object, "components by their types", place, _library.faults);
    for (const auto& [key, json] : components.Members()) {
        const auto [typeName, number] = NodePaths::ComponentName::Parse(key);
        const RegisteredType* type = _library.FindType(typeName, place);
        if (!type) {
            continue;
        }
        if (!type->isComponent) {
            _library.faults.Add(place, fmt::format("{} is not a component class", type->name));
            continue;
        }
        // A component that the template already added is reused, so the outer JSON is queued for
        // the same object; a new one is made only when none is found.
        Component* component = NodePaths::FindComponent(node, *type->type, number);
        component = component ? component : &node.AddComponent(type->make);
        // The entry points into the parsed JSON and at the component, so both must outlive the
        // queue.
        _library.Queue({component, &json, place.File(), place.At(key).Path(), &root});
    }
}

void TreeBuilder::BuildChildren(Node& node, Node& root, const Json& children, const Place& place) {
    ExpectKind(children, Json::Kind::Array, "a list of nodes", place, _library.faults);
    for (std::size_t index = 0; index < children.Items().size(); ++index) {
        const Json& json = children[index];
        const std::string& name = json["name"].String();
        // This first name is only a fallback: a "name" in the template or in the child's own JSON
        // replaces it when ReadProperties runs.
        Node& child = Node::Create(Files::Stem(json["template"].String()), &node);
        BuildNode(child, root, json, name.empty() ? place.At(index) : place.At(name));
    }
}

void TreeBuilder::ApplyOverrides(Node& node, Node& root, const Json& overrides, const Place& place) {
    ExpectKind(overrides, Json::Kind::Object, "nodes by their names", place, _library.faults);
    // An override is a full node description, so it may also add components, children or another
    // template. The outer root is passed on, because the override was written in that root's file.
    for (const auto& [path, json] : overrides.Members()) {
        if (Node* target = NodePaths::Resolve(node, node, path, place, _library.faults)) {
            BuildNode(*target, root, json, place.At(path));
        }
    }
}

// Each call that passes the depth check uses up a step, so call it once for each node. Steps are
// not reset between files.
bool TreeBuilder::IsWithinLimits(const Place& place) {
    if (_depth >= kMaxDepth) {
        _library.faults.Add(Place(place.File()), "nodes and templates are nested too deeply");
        return false;
    }
    // Testing for equality reports the limit once; later calls count past it and fail silently.
    if (++_steps == kMaxSteps) {
        _library.faults.Add(Place(place.File()), "the template has too many nodes");
    }
    return _steps < kMaxSteps;
}

} // namespace Fenwyr::Engine
