#pragma once

#include "engine/assets/picture.hpp"
#include "engine/base/result.hpp"

#include <memory>
#include <string_view>

namespace Fenwyr::Engine {

class GpuTexture;

/// A picture to draw with. It lives in memory and reaches the graphics device when it is first drawn.
class Texture {
public:
    enum class Usage : std::uint8_t {
        /// Covers a mesh or a line: it repeats, and follows the quality settings.
        Surface,
        /// Shown flat, always at full resolution.
        Flat,
        /// Holds many small pictures.
        AtlasPage,
        /// Filled by a camera; it has no pixels in memory.
        CameraTarget,
    };

    explicit Texture(Picture picture, Usage usage = Usage::Flat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A surface texture from a picture file; `Resources::Get` shares it.
    static Result<std::shared_ptr<Texture>> Load(std::string_view key);
    /// An empty texture for `Camera::targetTexture`.
    static std::shared_ptr<Texture> CreateCameraTarget(int width, int height);

    int Width() const { return _picture.width; }
    int Height() const { return _picture.height; }
    Usage GetUsage() const { return _usage; }
    const Picture& GetPicture() const { return _picture; }

    /// Copies a picture in, with its top left corner at (x, y). It must fit.
    void Write(const Picture& source, int x, int y);
    /// Adds transparent rows at the bottom.
    void GrowTo(int height);

    /// The copy on the graphics device, brought up to date.
    GpuTexture& OnDevice() const;

private:
    Picture _picture;
    Usage _usage;
    mutable std::unique_ptr<GpuTexture> _onDevice;
};

} // namespace Fenwyr::Engine
