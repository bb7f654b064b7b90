/*
 * Builds message boxes from language keys and hands them to the global dialog screen. When that
 * screen is absent, `ShowError` still logs its warning, `TellHostIsUnlisted` does nothing, and
 * `Confirm` logs a warning and drops the callback.
 */
#include "ui/home/home_dialogs.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/device.hpp"
#include "game/front/global_dialogs.hpp"

namespace Fenwyr::HomeDialogs {

void ShowError(UITextKeys message, std::string_view warning) {
    ShowError(LanguageManager::KeyOf(message), warning);
}

void ShowError(std::string_view messageKey, std::string_view warning) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get()) {
        dialogs->ShowMessageDialog(
            {LanguageManager::GetText(UITextKeys::UI_LABEL_ERROR), LanguageManager::GetText(messageKey)});
    }
    // This stands outside the check, so the warning reaches the log whether or not a dialog could
    // be shown.
    Engine::Log::Warning("UICharacter", warning);
}

void TellHostIsUnlisted(int discoveryPort) {
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    if (!dialogs) {
        return;
    }
    std::string description =
        Engine::Text::Format(LanguageManager::GetText("UI_HOST_UNLISTED_DESCRIPTION"), std::to_string(discoveryPort));
    // With two addresses, both go into one line, separated by a comma, below an empty line. With
    // none, the text ends after the part about the port.
    if (const std::vector<std::string> addresses = Engine::Device::LocalNetworkAddresses(); !addresses.empty()) {
        description += "\n\n" + Engine::Text::Format(LanguageManager::GetText("UI_HOST_UNLISTED_ADDRESS"),
                                                     Engine::Text::Join(addresses, ", "));
    }
    dialogs->ShowMessageDialog(
        {.title = LanguageManager::GetText("UI_HOST_UNLISTED_TITLE"), .description = std::move(description)});
}

void Confirm(std::string_view titleKey, std::string_view descriptionKey, std::function<void()> onYes) {
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    if (!dialogs) {
        Engine::Log::Warning("UICharacter", "Nothing can ask \"{}\" without the global screen", titleKey);
        return;
    }
    MessageDialog dialog;
    dialog.title = LanguageManager::GetText(titleKey);
    dialog.description = LanguageManager::GetText(descriptionKey);
    dialog.showButtonOkay = false;
    dialog.showButtonYes = true;
    dialog.showButtonCancel = true;
    // Only Yes is given an action here, so cancelling runs nothing of the caller's.
    dialog.onClickYes = std::move(onYes);
    dialogs->ShowMessageDialog(std::move(dialog));
}

} // namespace Fenwyr::HomeDialogs
