/*
 * Converts colours to and from eight-bit pixels, and decodes and encodes image files with the stb
 * libraries. Both directions use four channels, so a Pixel matches four bytes of stb's data and
 * whole pictures pass without conversion.
 */
#include "engine/assets/picture.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>

namespace Fenwyr::Engine {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kChannels = 4;

// The cast cuts off the fraction: 0.5 becomes 127.5, then 128, while 1 becomes 255.5 and stays at
// 255.
std::uint8_t ToByte(float channel) {
    // Written so that not-a-number gives 0. Adding a half rounds, since the value is never negative.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0.0f ? static_cast<std::uint8_t>(Math::Clamp01(channel) * 255.0f + 0.5f) : 0;
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::FromBytes(r, g, b, a);
}

Picture Picture::Filled(int width, int height, Pixel pixel) {
    // Widening before the multiplication keeps a large product from overflowing int.
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

Result<Picture> Picture::Decode(std::string_view bytes) {
    // stb takes the length as an int, so longer input cannot be passed on.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Failure{"not a picture"};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // This reads the dimensions without decoding, so an oversized picture is refused before memory
    // is taken for its pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        return Failure{"not a picture"};
    }
    // Height is limited both ways because a BMP header may give it as negative.
    if (width > kLargestSide || height > kLargestSide || height < -kLargestSide) {
        return Failure{"the picture is too large"};
    }
    // Four channels are delivered whatever the file has; "channels" receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, size, &width, &height, &channels, kChannels);
    if (!decoded || width < 1 || height < 1) {
        stbi_image_free(decoded);
        return Failure{"the picture is damaged"};
    }
    Picture picture = Filled(width, height);
    std::memcpy(picture.pixels.data(), decoded, picture.pixels.size() * sizeof(Pixel));
    stbi_image_free(decoded);
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // stb hands its output to append along with the string's address. The last argument is the
    // bytes in a row: 400 for a width of 100.
    stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), width * kChannels);
    return bytes;
}

} // namespace Fenwyr::Engine
