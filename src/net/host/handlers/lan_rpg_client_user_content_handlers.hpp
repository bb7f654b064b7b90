#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/scene/component.hpp"
#include "game/handlers/user_content_handlers.hpp"
#include "net/protocol/user_content_messages.hpp"

namespace Fenwyr {

/// Answers in the next frame, without the network, that every icon, frame and title is unlocked.
class LanRpgClientUserContentHandlers : public Engine::Component, public IClientUserContentHandlers {
public:
    bool RequestAvailableContents(const RequestAvailableContentsMessage& request,
                                  ResponseCallback<ResponseAvailableContentsMessage> callback) override;
    bool RequestUnlockContent(const RequestUnlockContentMessage& request,
                              ResponseCallback<ResponseUnlockContentMessage> callback) override;
};

} // namespace Fenwyr
