/*
 * Turns a lock's password into a salted PBKDF2 text and checks a typed password against such a
 * text. Digest writes the iterations and the salt beside the result, and Matches reads them back
 * to repeat the same derivation.
 */
#include "world/buildings/building_password.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/text/text.hpp"

namespace Fenwyr::BuildingPassword {
namespace {

using namespace Engine::Digests;

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kSaltLength = 16;
constexpr int kDigestLength = 32;
/// A few milliseconds, because every try runs on the main thread.
constexpr int kIterations = 10'000;
/// A damaged save must not stall the server.
constexpr int kMaxIterations = 1'000'000;

} // namespace

std::string Digest(std::string_view password) {
    const std::string salt = SecureRandomBytes(kSaltLength);
    const std::string digest = Pbkdf2Sha256(password, salt, kIterations, kDigestLength);
    // Storing the count lets `kIterations` change while older texts still match. Base64 has no
    // '$', so the text splits into exactly four pieces.
    return Engine::Text::Format("{0}${1}${2}${3}", kScheme, kIterations, ToBase64(salt), ToBase64(digest));
}

bool Matches(std::string_view password, std::string_view stored) {
    const std::vector<std::string> pieces = Engine::Text::Split(stored, '$');
    if (pieces.size() != 4 || pieces[0] != kScheme) {
        return false;
    }
    // A count that cannot be parsed becomes 0, which the range check below refuses before any
    // derivation runs.
    const int iterations = Engine::Text::ParseInt(pieces[1]).value_or(0);
    const std::optional<std::string> salt = FromBase64(pieces[2]);
    const std::optional<std::string> digest = FromBase64(pieces[3]);
    return iterations > 0 && iterations <= kMaxIterations && salt && digest &&
           EqualInConstantTime(*digest, Pbkdf2Sha256(password, *salt, iterations, kDigestLength));
}

} // namespace Fenwyr::BuildingPassword
