#pragma once

#include "engine/render/renderers/world_text.hpp"
#include "entities/character/character_views.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

/// The stall that marks a player's private shop. It sells nothing itself.
class PrivateShop final : public Engine::Component, public IPrivateShop {
public:
    Engine::Ref<Engine::WorldText> shopNameText;

    void Describe(Engine::Fields& fields) override;

    void Setup(const std::string& sellerName) override;
    const std::string& GetSellerName() const { return _sellerName; }

private:
    std::string _sellerName;
};

/// Switches the map's weather on as it starts, provided that the playing character is there by then.
class Weather final : public Engine::Component {
public:
    /// By the map's `weatherType`.
    NodeList weather;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace Fenwyr
