#pragma once

#include "engine/scene/component.hpp"
#include "ui/guides/plain_rows.hpp"

namespace Fenwyr {

class BaseItem;

/// Searches the game data for where an item comes from and what it is good for. Every match is a row of its own.
class UIGuide final : public Engine::Component {
public:
    NodeRef uiGuideItemPrefab;
    NodeRef howToUseContent;
    NodeRef howToObtainContent;

    void Describe(Engine::Fields& fields) override;

    void HowToObtainItem(const BaseItem* item) const;
    void HowToUseItem(const BaseItem* item) const;
};

/// Lists what the target or the selection can give, whenever it is shown.
class UIItemDropList final : public Engine::Component {
public:
    NodeRef uiPrefab;
    NodeRef content;
    TextRef monsterTitle;

    void Describe(Engine::Fields& fields) override;

    void ShowDropList() const;

private:
    void OnEnable() override { ShowDropList(); }
};

} // namespace Fenwyr
