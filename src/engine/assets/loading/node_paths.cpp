/*
 * Finds nodes by paths such as "Door/Handle" and components by type and number. A step need not
 * name a direct child: it matches the shallowest level below the node reached so far that has the
 * name, and two matches there are a fault. Only the first step of a path without a leading slash
 * may also search upward, as far as the root.
 */
#include "engine/assets/loading/node_paths.hpp"

#include "engine/base/text/text.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine::NodePaths {
namespace {

/// The nodes of this name at the shallowest level below `top` that has any.
std::vector<Node*> ShallowestNamed(const Node& top, std::string_view name) {
    std::vector<Node*> level = top.Children();
    std::vector<Node*> matches;
    while (!level.empty() && matches.empty()) {
        std::vector<Node*> below;
        for (Node* node : level) {
            if (node->name == name) {
                matches.push_back(node);
            }
            std::ranges::copy(node->Children(), std::back_inserter(below));
        }
        level = std::move(below);
    }
    return matches;
}

std::vector<Node*> NearestNamed(Node& from, Node& root, std::string_view name) {
    // Searches below the starting node, then below its parent, and so on up to the root, so the
    // closest surroundings win. The start must be the root or lie under it, since the walk ends at
    // the root's parent. The root is below none of these scopes and is compared last.
    for (Node* scope = &from; scope != root.Parent(); scope = scope->Parent()) {
        if (std::vector<Node*> matches = ShallowestNamed(*scope, name); !matches.empty()) {
            return matches;
        }
    }
    return root.name == name ? std::vector{&root} : std::vector<Node*>();
}

void CollectNames(const Node& node, std::vector<std::string>& names) {
    for (const Node* child : node.Children()) {
        names.push_back(child->name);
        CollectNames(*child, names);
    }
}

} // namespace

Node* Resolve(Node& from, Node& root, std::string_view path, const Place& place, Faults& faults) {
    // "Handle" searches upward, "/Handle" only below the root. A leading "." or ".." uses up the
    // first step, so "./Handle" searches only below the starting node. An empty path gives that
    // node itself.
    bool isFirstStep = !path.starts_with('/');
    Node* node = isFirstStep ? &from : &root;
    for (const std::string& step : Text::SplitSkippingEmpty(path, '/')) {
        const bool searchesUpward = std::exchange(isFirstStep, false);
        if (step == ".") {
            continue;
        }
        if (step == "..") {
            if (node == &root) {
                faults.Add(place, fmt::format("\"{}\" leads out of the file", path));
                return nullptr;
            }
            node = node->Parent();
            continue;
        }
        const std::vector<Node*> matches =
            searchesUpward ? NearestNamed(*node, root, step) : ShallowestNamed(*node, step);
        if (matches.empty()) {
            std::vector<std::string> known;
            CollectNames(searchesUpward ? root : *node, known);
            faults.AddUnknown(place, "node", step, known);
            return nullptr;
        }
        if (matches.size() > 1) {
            faults.Add(place, fmt::format("\"{}\" could be {} or {}", step, matches[0]->Path(), matches[1]->Path()));
            return nullptr;
        }
        node = matches.front();
    }
    return node;
}

ComponentName ComponentName::Parse(std::string_view text) {
    const std::size_t mark = text.find('#');
    const std::optional<int> number = mark == text.npos ? std::nullopt : Text::ParseInt(text.substr(mark + 1));
    // An empty number also fails this comparison. "Bell#2" gives Bell and 2, but "Bell#0" and
    // "Bell#x" stay whole as type names with number 1.
    return number > 0 ? ComponentName{text.substr(0, mark), *number} : ComponentName{text};
}

Component* FindComponent(const Node& node, const std::type_info& type, int number) {
    for (int index = 0; index < node.ComponentCount(); ++index) {
        Component& component = node.ComponentAt(index);
        // Derived classes do not count. Only a match lowers the number, so 2 passes over the first
        // match and returns the second.
        if (typeid(component) == type && --number == 0) {
            return &component;
        }
    }
    return nullptr;
}

} // namespace Fenwyr::Engine::NodePaths
