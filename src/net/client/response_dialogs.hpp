#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/object.hpp"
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

/// The same for a view, whose `onSuccess` gets the view and the answer, and only while the view lasts.
template <typename View, typename Record, typename OnSuccess>
ResponseCallback<Record> AnswerThen(void (*hub)(const ResponseContext&, AckResponseCode, const Record&), View* view,
                                    OnSuccess onSuccess) {
    return [hub, view = Engine::Ref<View>(view), onSuccess = std::move(onSuccess)](
               const ResponseContext& context, AckResponseCode code, const Record& answer) {
        hub(context, code, answer);
        if (!ShowUnhandledResponseMessageDialog(code, answer.message)) {
            if (View* alive = view) {
                onSuccess(*alive, answer);
            }
        }
    };
}

/// Hands an answer to a view's method while the view lasts, and to the hub's own callback once it has gone.
template <typename View, typename Owner, typename Record>
ResponseCallback<Record> AnswerToView(View* view,
                                      void (Owner::*method)(const ResponseContext&, AckResponseCode, const Record&),
                                      void (*hub)(const ResponseContext&, AckResponseCode, const Record&)) {
    return [view = Engine::Ref<View>(view), method, hub](const ResponseContext& context, AckResponseCode code,
                                                         const Record& response) {
        if (View* alive = view) {
            (alive->*method)(context, code, response);
        } else {
            hub(context, code, response);
        }
    };
}

} // namespace Fenwyr
