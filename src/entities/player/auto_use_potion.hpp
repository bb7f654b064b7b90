#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

class IPotionItem;

/// Has the playing character drink when its hit points or mana run low.
class AutoUsePotion final : public Engine::Component {
public:
    /// The elixirs are potions with this component's key; the other two take any plain potion that recovers.
    FENWYR_MEMBER_ENUM(ConditionType, std::uint8_t, SunElixir, MoonElixir, HpPotion, MpPotion);

    ConditionType conditionType = ConditionType::SunElixir;
    float useWhenRateLessThan = 0.5f;
    std::string key = "HpPotion";

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
    bool IsElixir() const {
        return conditionType == ConditionType::SunElixir || conditionType == ConditionType::MoonElixir;
    }
    bool WatchesHp() const {
        return conditionType == ConditionType::SunElixir || conditionType == ConditionType::HpPotion;
    }
    bool Fits(const IPotionItem& potion) const;

    float _useCooldown = 0;
};

} // namespace Fenwyr
