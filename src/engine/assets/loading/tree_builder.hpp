#pragma once

#include "engine/assets/loading/library.hpp"

namespace Fenwyr::Engine {

/// Builds the nodes and bare components of one template, with the templates that it holds, and queues their fields.
class TreeBuilder {
public:
    explicit TreeBuilder(Library& library) : _library(library) {}

    void BuildFile(Node& root, const std::string& key, const Place& askedAt);

private:
    void BuildNode(Node& node, Node& root, const Json& json, const Place& place);
    void ReadProperties(Node& node, const Json& json, const Place& place);
    void BuildComponents(Node& node, Node& root, const Json& components, const Place& place);
    void BuildChildren(Node& node, Node& root, const Json& children, const Place& place);
    void ApplyOverrides(Node& node, Node& root, const Json& overrides, const Place& place);
    bool IsWithinLimits(const Place& place);

    Library& _library;
    /// The files being built, outermost first.
    std::vector<std::string> _openFiles;
    int _depth = 0;
    int _steps = 0;
};

} // namespace Fenwyr::Engine
