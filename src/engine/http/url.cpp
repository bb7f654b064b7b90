#include "engine/http/url.hpp"

#include <fmt/core.h>

namespace Fenwyr::Engine::Url {
namespace {

bool IsAlphanumeric(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

std::string EncodeAllBut(std::string_view text, std::string_view keptMarks) {
    std::string encoded;
    for (const char byte : text) {
        if (IsAlphanumeric(byte) || keptMarks.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

} // namespace

std::string Join(std::string_view base, std::string_view path) {
    base.remove_suffix(base.ends_with('/') ? 1 : 0);
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    return fmt::format("{}/{}", base, path);
}

std::string WithQuery(std::string url, const Query& query) {
    for (const auto& [key, value] : query) {
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += Encode(key) + '=' + Encode(value);
    }
    return url;
}

std::string Encode(std::string_view text) {
    return EncodeAllBut(text, "-._~");
}

std::string EncodeIllegalBytes(std::string_view url) {
    return EncodeAllBut(url, "-._~:/?#[]@!$&'()*+,;=%");
}

} // namespace Fenwyr::Engine::Url
