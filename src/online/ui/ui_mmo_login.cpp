#include "online/ui/ui_mmo_login.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/platform/credentials.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "net/client/response_dialogs.hpp"
#include "online/account_rules.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/ui/online_dialogs.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

constexpr double kAckRefreshSeconds = 0.5;

/// An older layout's field replaces the newer one.
void TakeOlderField(InputFieldRef& older, InputFieldRef& field) {
    if (older) {
        field = older;
        older = nullptr;
    }
}

void Remember(const std::string& key, const std::string& username) {
    Engine::Preferences::SetString(key, username);
    Engine::Preferences::Save();
}

} // namespace

void UIMmoLogin::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiTextUsername, uiTextPassword, textUsername, textPassword, toggleRememberUsername,
                  toggleAutoLogin, keyUsername, keyPassword, onLoginSuccess, onLoginFail);
    fields.Action("OnClickLogin", this, &UIMmoLogin::OnClickLogin);
}

std::string UIMmoLogin::Username() const {
    return UI::TextOf(uiTextUsername);
}

void UIMmoLogin::SetUsername(std::string_view text) {
    UI::SetInput(uiTextUsername, text);
}

std::string UIMmoLogin::Password() const {
    return UI::TextOf(uiTextPassword);
}

void UIMmoLogin::SetPassword(std::string_view text) {
    UI::SetInput(uiTextPassword, text);
}

void UIMmoLogin::OnCreate() {
    UIBase::OnCreate();
    TakeOlderField(textUsername, uiTextUsername);
    TakeOlderField(textPassword, uiTextPassword);
}

void UIMmoLogin::OnStart() {
    UIBase::OnStart();
    const std::string username = Engine::Preferences::GetString(keyUsername);
    const std::string password = Engine::Credentials::Get(keyPassword);
    // What was remembered shows as chosen, so that the next login remembers it again.
    if (!username.empty()) {
        SetUsername(username);
        if (toggleRememberUsername) {
            toggleRememberUsername->SetOnSilently(true);
        }
    }
    if (!password.empty()) {
        SetPassword(password);
        if (toggleAutoLogin) {
            toggleAutoLogin->SetOnSilently(true);
        }
    }
    if (!username.empty() && !password.empty()) {
        LogInWhenConnected();
    }
}

Engine::Task<> UIMmoLogin::LogInWhenConnected() {
    // The screen may open while the connection to central is still being made.
    co_await Engine::Until([] {
        MMOClientInstance* client = MMOClientInstance::Singleton();
        CentralNetworkManager* central = client ? client->GetCentralNetworkManager() : nullptr;
        return !central || !central->IsClient() || central->IsClientConnected();
    });
    OnClickLogin();
}

void UIMmoLogin::OnDestroy() {
    onLoginSuccess.Clear();
    onLoginFail.Clear();
    UIBase::OnDestroy();
}

void UIMmoLogin::SetLoggingIn(bool loggingIn) {
    _loggingIn = loggingIn;
    UI::SetInteractable(uiTextUsername.Get(), !loggingIn);
    UI::SetInteractable(uiTextPassword.Get(), !loggingIn);
}

void UIMmoLogin::OnClickLogin() {
    if (_loggingIn) {
        return;
    }
    // Each attempt starts by forgetting, so a refused automatic login leaves no password behind.
    Remember(keyUsername, "");
    Engine::Credentials::Set(keyPassword, "");
    const std::string username = Username();
    const std::string password = Password();
    if (username.empty()) {
        OnlineDialogs::ShowError(UITextKeys::UI_ERROR_USERNAME_IS_EMPTY);
        return;
    }
    if (password.empty()) {
        OnlineDialogs::ShowError(UITextKeys::UI_ERROR_PASSWORD_IS_EMPTY);
        return;
    }
    if (UI::IsOn(toggleRememberUsername) || UI::IsOn(toggleAutoLogin)) {
        Remember(keyUsername, username);
    }
    std::string address;
    std::string macAddress;
    try {
        address = NetworkInfoManager::GetIPAddress();
        macAddress = NetworkInfoManager::GetMacAddress();
    } catch (const std::exception&) {
        Engine::Log::Error("UIMmoLogin", "IP ve MAC adres hatası.");
        address.clear();
        macAddress.clear();
    }
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!client) {
        return;
    }
    SetLoggingIn(true);
    const Engine::Ref<UIMmoLogin> self(this);
    client->RequestUserLogin(
        username, password, address, macAddress,
        [self](const ResponseContext& context, AckResponseCode code, const ResponseUserLoginMessage& response) {
            if (UIMmoLogin* login = self.Get()) {
                login->OnLogin(context, code, response);
            }
        });
}

void UIMmoLogin::OnLogin(const ResponseContext&, AckResponseCode code, const ResponseUserLoginMessage& response) {
    SetLoggingIn(false);
    if (ShowUnhandledResponseMessageDialog(code, response.message)) {
        onLoginFail.Raise();
        return;
    }
    if (UI::IsOn(toggleAutoLogin)) {
        Remember(keyUsername, Username());
        Engine::Credentials::Set(keyPassword, Password());
    }
    onLoginSuccess.Raise();
}

void UIMmoRegister::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, uiTextUsername, uiTextPassword, uiTextConfirmPassword, uiTextEmail, textUsername,
                  textPassword, textConfirmPassword, onRegisterSuccess, onRegisterFail);
    fields.Action("OnClickRegister", this, &UIMmoRegister::OnClickRegister);
}

void UIMmoRegister::OnCreate() {
    UIBase::OnCreate();
    TakeOlderField(textUsername, uiTextUsername);
    TakeOlderField(textPassword, uiTextPassword);
    TakeOlderField(textConfirmPassword, uiTextConfirmPassword);
}

std::string UIMmoRegister::Username() const {
    return UI::TextOf(uiTextUsername);
}

std::string UIMmoRegister::Password() const {
    return UI::TextOf(uiTextPassword);
}

std::string UIMmoRegister::ConfirmPassword() const {
    return UI::TextOf(uiTextConfirmPassword);
}

std::string UIMmoRegister::Email() const {
    return UI::TextOf(uiTextEmail);
}

bool UIMmoRegister::ValidatePassword() const {
    if (Password().empty()) {
        return false;
    }
    return !uiTextConfirmPassword || Password() == ConfirmPassword();
}

void UIMmoRegister::OnDestroy() {
    onRegisterSuccess.Clear();
    onRegisterFail.Clear();
    UIBase::OnDestroy();
}

void UIMmoRegister::SetRegistering(bool registering) {
    _registering = registering;
    for (const InputFieldRef& field : {uiTextUsername, uiTextPassword, uiTextConfirmPassword, uiTextEmail}) {
        UI::SetInteractable(field.Get(), !registering);
    }
}

void UIMmoRegister::OnClickRegister() {
    if (_registering) {
        return;
    }
    if (Username().empty()) {
        OnlineDialogs::ShowError(UITextKeys::UI_ERROR_USERNAME_IS_EMPTY);
        return;
    }
    if (Password().empty()) {
        OnlineDialogs::ShowError(UITextKeys::UI_ERROR_PASSWORD_IS_EMPTY);
        return;
    }
    if (!ValidatePassword()) {
        OnlineDialogs::ShowError(UITextKeys::UI_ERROR_INVALID_CONFIRM_PASSWORD);
        return;
    }
    MMOClientInstance* client = MMOClientInstance::Singleton();
    if (!client) {
        return;
    }
    SetRegistering(true);
    const Engine::Ref<UIMmoRegister> self(this);
    client->RequestUserRegister(
        Username(), Password(), Email(),
        [self](const ResponseContext& context, AckResponseCode code, const ResponseUserRegisterMessage& response) {
            if (UIMmoRegister* view = self.Get()) {
                view->OnRegister(context, code, response);
            }
        });
}

void UIMmoRegister::OnRegister(const ResponseContext&, AckResponseCode code,
                               const ResponseUserRegisterMessage& response) {
    SetRegistering(false);
    if (ShowUnhandledResponseMessageDialog(code, response.message)) {
        onRegisterFail.Raise();
    } else {
        onRegisterSuccess.Raise();
    }
}

void UIMmoCentralAckLoading::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, rootObject);
}

void UIMmoCentralAckLoading::OnCreate() {
    if (s_singleton && s_singleton.Get() != this) {
        Engine::Destroy(GetNode());
        return;
    }
    Engine::Scenes::KeepAcrossLoads(GetNode());
    s_singleton = this;
    UI::SetActive(rootObject, false);
}

void UIMmoCentralAckLoading::Update() {
    const double now = Engine::Time::PreciseUnscaledTime();
    if (_lastUpdateTime >= 0 && now - _lastUpdateTime < kAckRefreshSeconds) {
        return;
    }
    _lastUpdateTime = now;
    MMOClientInstance* client = MMOClientInstance::Singleton();
    CentralNetworkManager* central = client ? client->GetCentralNetworkManager() : nullptr;
    if (!rootObject || !central) {
        return;
    }
    UI::SetActive(rootObject, central->IsClientConnected() && central->Client().PendingRequestCount() > 0);
}

} // namespace Fenwyr
