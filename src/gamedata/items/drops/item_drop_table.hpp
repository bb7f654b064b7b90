#pragma once

#include "core/generic_utils.hpp"
#include "core/text/language.hpp"
#include "engine/assets/asset.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/stats/amounts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

/// A timed game event with its bonuses and drops; with the type `NONE`, a plain drop table.
class ItemDropTable : public Engine::Asset {
public:
    std::string defaultTitle;
    std::vector<LanguageData> languageSpecificTitles;
    std::string defaultDescription;
    std::vector<LanguageData> languageSpecificDescriptions;
    std::string category;
    std::shared_ptr<Engine::Sprite> Icon;
    EVENT_TYPE eventType = EVENT_TYPE::NONE;
    /// Runs from the server's start.
    bool startOnStart = false;
    /// Runs on `dayOfWeek`, by the server's local date.
    bool autoStart = false;
    /// Added to the gameplay rule's experience, drop and gold rates, and to its chances, while the event runs.
    float exp = 0.0f;
    float drop = 0.0f;
    float yang = 0.0f;
    float increaseFishingChance = 0.0f;
    float increaseGatheringChance = 0.0f;
    float increaseMiningChance = 0.0f;
    float increaseBiologistChance = 0.0f;
    float increaseCraftingChance = 0.0f;
    float increaseReadingChance = 0.0f;
    float increaseEnchantingChance = 0.0f;
    float increaseAddSocketChance = 0.0f;
    float increaseAddBonusChance = 0.0f;
    DayOfWeek dayOfWeek = DayOfWeek::Sunday;
    /// Imposed on a map that has any PvP.
    PvpMode pvpMode = PvpMode::None;
    std::vector<ItemDrop> randomItems;
    std::vector<CurrencyRandomAmount> randomCurrencies;

    void Describe(Engine::Fields& fields) override;
    std::string Title() const;
    std::string Description() const;
};

} // namespace Fenwyr
