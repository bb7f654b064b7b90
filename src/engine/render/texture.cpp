/*
 * Keeps a picture in memory and makes its device copy on demand. Changes to the pixels either mark
 * part of that copy or drop it, and `OnDevice` brings it up to date before handing it out.
 */
#include "engine/render/texture.hpp"

#include "engine/render/gpu/gpu_texture.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

Texture::Texture(Picture picture, Usage usage) : _picture(std::move(picture)), _usage(usage) {}

// Defined here because `std::unique_ptr` needs the complete `GpuTexture` to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::CreateCameraTarget(int width, int height) {
    return std::make_shared<Texture>(Picture{std::max(width, 1), std::max(height, 1), {}}, Usage::CameraTarget);
}

void Texture::Write(const Picture& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.At(0, row), source.width, &_picture.At(x, y + row));
    }
    if (_onDevice) {
        _onDevice->MarkChanged({x, y}, {x + source.width, y + source.height});
    }
}

void Texture::GrowTo(int height) {
    _picture.height = height;
    // The width stays the same, so the existing rows keep their places in the array.
    _picture.pixels.resize(static_cast<std::size_t>(_picture.width) * height);
    // The device copy still has the old height; the next `OnDevice` makes another.
    _onDevice.reset();
}

GpuTexture& Texture::OnDevice() const {
    if (!_onDevice || _onDevice->IsLost()) {
        _onDevice = std::make_unique<GpuTexture>(*this);
    }
    _onDevice->Refresh();
    return *_onDevice;
}

} // namespace Fenwyr::Engine
