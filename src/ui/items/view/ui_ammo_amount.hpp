#pragma once

#include "engine/base/objects/follower.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/hud/ui_gage_value.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
struct CharacterItem;

/// The rounds in each hand's weapon and those carried for it, for the playing character.
class UIAmmoAmount : public UIBase {
public:
    /// One hand's parts, authored under the hand's own names, such as `uiTextRightHandCurrentAmmo`.
    struct Hand {
        NodeRef root;
        TextRef currentAmmo;
        TextRef reserveAmmo;
        TextRef sumAmmo;
        NodeList requireAmmoSymbols;
        NodeList noRequireAmmoSymbols;
        UIGageValue gage;
    };

    Hand rightHand;
    Hand leftHand;

    void Describe(Engine::Fields& fields) override;

    void UpdateOwningCharacterData();
    /// Fills one hand from its weapon record.
    virtual void UpdateUI(Hand& hand, const CharacterItem& weapon);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateData();

    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
