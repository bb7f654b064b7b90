/*
 * Looks up, stores and removes secrets through libsecret, each identified by the data folder's
 * path and the caller's key. The calls block until the secret service answers, and their errors go
 * through `HasSucceeded`, which reports and frees them.
 */
#include "engine/platform/credentials.hpp"

#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"

#include <libsecret/secret.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace Fenwyr::Engine::Credentials {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kKey = "key";

// The schema's name and attributes are part of each lookup, so changing them leaves secrets stored
// earlier unfound.
const SecretSchema kSchema{
    .name = "fenwyr.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string Profile() {
    // The added empty part gives a closing slash, so "saves", "saves/" and "./saves" name one
    // profile.
    return (std::filesystem::absolute(Application::DataFolder()) / "").lexically_normal();
}

/// Frees the error, if there is one.
bool HasSucceeded(GError* error) {
    static bool s_hasWarned = false;
    if (!error) {
        return true;
    }
    if (!std::exchange(s_hasWarned, true)) {
        Log::Warning("Credentials", "No keyring answers, so logins are not remembered: {}", error->message);
    }
    g_error_free(error);
    return false;
}

} // namespace

std::string Get(const std::string& key) {
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &error, kProfile, Profile().c_str(), kKey, key.c_str(), nullptr),
        &secret_password_free);
    // Without an error, a null result means that nothing is stored under the key.
    return HasSucceeded(error) && secret ? secret.get() : "";
}

bool Set(const std::string& key, const std::string& secret) {
    const std::string profile = Profile();
    GError* error = nullptr;
    if (secret.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(), nullptr);
        // The call's own result is ignored: it is false when there was nothing to remove, which
        // counts as success here.
        return HasSucceeded(error);
    }
    const std::string label = "Fenwyr " + key;
    const bool isStored =
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                   kProfile, profile.c_str(), kKey, key.c_str(), nullptr) != FALSE;
    // The error is checked first so that it is freed whatever `isStored` says.
    return HasSucceeded(error) && isStored;
}

} // namespace Fenwyr::Engine::Credentials
