#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace Fenwyr {

/// Takes out of a scene what a server that nobody watches has no use for.
class ServerSideCleaner final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Node>> disableOnServer;
    std::vector<Engine::Ref<Engine::Node>> destroyOnServer;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace Fenwyr
