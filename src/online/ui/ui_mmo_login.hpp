#pragma once

#include "engine/base/tasks/task.hpp"
#include "online/central_protocol.hpp"
#include "ui/framework/ui_base.hpp"

#include <string>

namespace Fenwyr {

/// Logs in to the central server, with a remembered user name and, when asked, automatically. The user name is kept
/// as a preference; the password for the automatic login only in the system's keyring.
class UIMmoLogin final : public UIBase {
public:
    InputFieldRef uiTextUsername;
    InputFieldRef uiTextPassword;
    /// The fields of older layouts; each takes the place of its `uiText` field at creation.
    InputFieldRef textUsername;
    InputFieldRef textPassword;
    ToggleRef toggleRememberUsername;
    ToggleRef toggleAutoLogin;
    std::string keyUsername = "_USERNAME_";
    std::string keyPassword = "_PASSWORD_";
    Engine::Event<> onLoginSuccess;
    Engine::Event<> onLoginFail;

    /// Lists the action `OnClickLogin`.
    void Describe(Engine::Fields& fields) override;

    bool LoggingIn() const { return _loggingIn; }
    std::string Username() const;
    void SetUsername(std::string_view text);
    std::string Password() const;
    void SetPassword(std::string_view text);

    void OnClickLogin();
    void OnLogin(const ResponseContext& context, AckResponseCode code, const ResponseUserLoginMessage& response);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetLoggingIn(bool loggingIn);
    Engine::Task<> LogInWhenConnected();

    bool _loggingIn = false;
};

/// Registers an account with the central server.
class UIMmoRegister final : public UIBase {
public:
    InputFieldRef uiTextUsername;
    InputFieldRef uiTextPassword;
    InputFieldRef uiTextConfirmPassword;
    InputFieldRef uiTextEmail;
    /// The fields of older layouts; each takes the place of its `uiText` field at creation.
    InputFieldRef textUsername;
    InputFieldRef textPassword;
    InputFieldRef textConfirmPassword;
    Engine::Event<> onRegisterSuccess;
    Engine::Event<> onRegisterFail;

    /// Lists the action `OnClickRegister`.
    void Describe(Engine::Fields& fields) override;

    bool Registering() const { return _registering; }
    std::string Username() const;
    std::string Password() const;
    std::string ConfirmPassword() const;
    std::string Email() const;

    /// False for an empty password; without a confirmation field, true; else whether the two are equal.
    bool ValidatePassword() const;
    void OnClickRegister();
    void OnRegister(const ResponseContext& context, AckResponseCode code, const ResponseUserRegisterMessage& response);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetRegistering(bool registering);

    bool _registering = false;
};

/// Shows its root while the central connection waits for an answer. The first one lasts for the whole run.
class UIMmoCentralAckLoading final : public Engine::Component {
public:
    NodeRef rootObject;

    static UIMmoCentralAckLoading* Singleton() { return s_singleton.Get(); }

    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    static inline Engine::Ref<UIMmoCentralAckLoading> s_singleton;
    double _lastUpdateTime = -1;
};

} // namespace Fenwyr
