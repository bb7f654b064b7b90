/*
 * Chooses the error text for a failed request and shows it in the global message dialog. Both
 * overloads answer false when there is nothing to report, which lets the caller go on with the
 * answer.
 */
#include "net/client/response_dialogs.hpp"

#include "core/text/language_manager.hpp"
#include "engine/http/http.hpp"
#include "game/front/global_dialogs.hpp"

namespace Fenwyr {
namespace {

// True even when there is no dialog to show: the request has failed all the same, and the caller
// must stop.
bool ShowError(UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance) {
        dialogs->ShowMessageDialog(
            {LanguageManager::GetText(UITextKeys::UI_LABEL_ERROR), LanguageManager::GetText(message)});
    }
    return true;
}

} // namespace

inline namespace GameNetworkingReponseUtils {

bool ShowUnhandledResponseMessageDialog(AckResponseCode responseCode, UITextKeys message) {
    switch (responseCode) {
    case AckResponseCode::Timeout:
        return ShowError(UITextKeys::UI_ERROR_REQUEST_TIMEOUT);
    // Only here does the server's own `message` say what went wrong; the other failures have fixed
    // texts.
    case AckResponseCode::Error:
        return ShowError(message);
    case AckResponseCode::Unimplemented:
        return ShowError(UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE);
    case AckResponseCode::Exception:
        return ShowError(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
    // Success ends here, as does any code not listed above.
    default:
        return false;
    }
}

bool ShowUnhandledResponseMessageDialog(const Engine::HttpResult& result) {
    if (!result.IsError()) {
        return false;
    }
    return ShowError(result.isNetworkError ? UITextKeys::UI_ERROR_CONNECTION_FAILED
                                           : UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
}

} // namespace GameNetworkingReponseUtils

} // namespace Fenwyr
