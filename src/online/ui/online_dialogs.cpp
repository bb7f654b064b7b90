#include "online/ui/online_dialogs.hpp"

#include "core/text/language_manager.hpp"
#include "game/front/global_dialogs.hpp"

namespace Fenwyr::OnlineDialogs {

void ShowError(UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance) {
        dialogs->ShowMessageDialog(
            {LanguageManager::GetText(UITextKeys::UI_LABEL_ERROR), LanguageManager::GetText(message)});
    }
}

} // namespace Fenwyr::OnlineDialogs
