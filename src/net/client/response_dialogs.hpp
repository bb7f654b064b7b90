#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

namespace Engine {
struct HttpResult;
}

/// Each shows the error dialog for a failed request and answers true, upon which the caller stops handling the answer.
inline namespace GameNetworkingReponseUtils {

bool ShowUnhandledResponseMessageDialog(AckResponseCode responseCode, UITextKeys message);
bool ShowUnhandledResponseMessageDialog(const Engine::HttpResult& result);

} // namespace GameNetworkingReponseUtils

} // namespace Fenwyr
