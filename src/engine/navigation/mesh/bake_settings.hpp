#pragma once

namespace Fenwyr::Engine::Navigation {

/// The walker that a mesh is made for, and the size of the cells in which the world is measured. In metres.
struct BakeSettings {
    /// The mesh keeps this far from walls, drops and obstacles.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45.0f;
    float cellSize = 0.25f;
};

} // namespace Fenwyr::Engine::Navigation
