#pragma once

#include "engine/base/math/math.hpp"

namespace Fenwyr::Engine {

struct ModelChannel;

// The value of a channel at a time. Before its first key and after its last, that key holds.

Vector3 SampleVector(const ModelChannel& channel, float time);
Quaternion SampleRotation(const ModelChannel& channel, float time);
float SampleShapeWeight(const ModelChannel& channel, float time, int shape);

} // namespace Fenwyr::Engine
