#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/replication/messaging/request.hpp"

#include <functional>

namespace Fenwyr {

namespace Engine {
struct HttpResult;
}

/// Each shows the error dialog for a failed request and answers true, upon which the caller stops handling the answer.
inline namespace GameNetworkingReponseUtils {

bool ShowUnhandledResponseMessageDialog(AckResponseCode responseCode, UITextKeys message);
bool ShowUnhandledResponseMessageDialog(const Engine::HttpResult& result);

} // namespace GameNetworkingReponseUtils

/// Hands an answer to its hub, then, when the request was a success, calls `onSuccess`; a failure shows its dialog.
template <typename Record>
ResponseCallback<Record> AnswerThen(void (*hub)(const ResponseContext&, AckResponseCode, const Record&),
                                    std::function<void()> onSuccess = {}) {
    return [hub, onSuccess = std::move(onSuccess)](const ResponseContext& context, AckResponseCode code,
                                                   const Record& answer) {
        hub(context, code, answer);
        if (!ShowUnhandledResponseMessageDialog(code, answer.message) && onSuccess) {
            onSuccess();
        }
    };
}

} // namespace Fenwyr
