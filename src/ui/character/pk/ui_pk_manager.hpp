#pragma once

#include "engine/base/objects/follower.hpp"
#include "ui/framework/ui_base.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IPlayerCharacterData;

/// Shows whether the playing character hunts other players, with its points and kills, and toggles that after a
/// warning.
class UIPkManager final : public UIBase {
public:
    UILocaleKeySetting formatPkPoint = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatConsecutivePkKills = UIFormatKeys::UI_FORMAT_SIMPLE;
    NodeList pkOnObjects;
    NodeList pkOffObjects;
    TextRef uiTextPkPoint;
    TextRef uiTextConsecutivePkKills;

    /// Lists the action `OnClickTogglePk`.
    void Describe(Engine::Fields& fields) override;

    /// Asks first; the server decides whether the mode may change.
    void OnClickTogglePk();

private:
    void OnStart() override;
    void OnDestroy() override;

    void Follow(IPlayerCharacterData* character);
    void OnIsPkOnChange(bool isPkOn) const;
    void OnPkPointChange(int pkPoint) const;
    void OnConsecutivePkKillsChange(int consecutivePkKills) const;

    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
