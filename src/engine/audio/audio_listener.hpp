#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

/// The player's ears, usually on the camera. The one enabled last counts; with none, sounds have no place.
class AudioListener final : public Component {
public:
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr::Engine
