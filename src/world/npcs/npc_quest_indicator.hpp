#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class NpcEntity;

/// Shows over an NPC what it has for the playing character: the first of its three marks that applies.
class NpcQuestIndicator final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> haveTasksDoneQuestsIndicator;
    Engine::Ref<Engine::Node> haveInProgressQuestsIndicator;
    Engine::Ref<Engine::Node> haveNewQuestsIndicator;
    /// Defaults to the NPC among its parents.
    Engine::Ref<NpcEntity> npcEntity;

    void Describe(Engine::Fields& fields) override;
    /// Looks again at what the NPC has for the playing character; content may call it by this name. Requests that
    /// come while it works are folded into one more run.
    void UpdateStatus();

private:
    void OnCreate() override;
    void FollowPlayingCharacter();
    Engine::Task<> UpdateMarks();

    Engine::Ref<BasePlayerCharacterEntity> _player;
    Engine::Task<> _update;
    bool _hasPendingUpdate = false;
};

} // namespace Fenwyr
