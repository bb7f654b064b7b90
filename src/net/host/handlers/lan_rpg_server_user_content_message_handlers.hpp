#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/user_content_handlers.hpp"

namespace Fenwyr {

/// Never answers: the clients of a host settle these requests themselves, in `LanRpgClientUserContentHandlers`.
class LanRpgServerUserContentMessageHandlers : public Engine::Component, public IServerUserContentMessageHandlers {
public:
    void HandleRequestAvailableContents(const RequestContext& context, const RequestAvailableContentsMessage& request,
                                        const Responder<ResponseAvailableContentsMessage>& result) override {}
    void HandleRequestUnlockContent(const RequestContext& context, const RequestUnlockContentMessage& request,
                                    const Responder<ResponseUnlockContentMessage>& result) override {}
};

} // namespace Fenwyr
