/*
 * Draws a texture, a sprite or a plain coloured box, whole or partly filled. One choice of region
 * feeds the drawing, the aspect fitting and the natural size, so all three agree on which picture
 * is shown. Setters drop the mesh on a real change, and those that swap the picture drop the
 * layout as well, since the natural size may follow from it.
 */
#include "engine/widgets/graphics/image.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

/// The largest rectangle of a picture's shape, centred in a box.
Rect FittedInto(const Rect& box, Vector2 picture) {
    // A picture of 200 by 100 in a box of 100 by 100 is scaled by the smaller ratio, 0.5, and
    // comes out 100 by 50. The divisions need a picture with a size, which the caller checks.
    const Vector2 half = 0.5f * picture * std::min(box.width / picture.x, box.height / picture.y);
    return Rect::FromMinMax(box.Center() - half, box.Center() + half);
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", _sprite);
    fields.Add("texture", _texture);
    fields.Add("preserveAspect", _preserveAspect);
    fields.Add("fillMethod", _fillMethod);
    fields.Add("fillAmount", _fillAmount);
    fields.Add("borderScale", _borderScale);
    fields.Action("SetFillAmount", this, &Image::SetFillAmount);
}

const std::shared_ptr<Sprite>& Image::GetSprite() const {
    // An own sprite that is set but null still counts, so an image can show no sprite although its
    // style has one.
    return _sprite ? *_sprite : GetStyle().sprite;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (!_sprite || *_sprite != sprite) {
        _sprite = std::move(sprite);
        InvalidateMesh();
        InvalidateLayout();
    }
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture != _texture) {
        _texture = std::move(texture);
        InvalidateMesh();
        InvalidateLayout();
    }
}

void Image::SetPreserveAspect(bool preserveAspect) {
    if (std::exchange(_preserveAspect, preserveAspect) != preserveAspect) {
        // The layout can stay, as the natural size does not depend on the aspect setting.
        InvalidateMesh();
    }
}

void Image::SetFillAmount(float amount) {
    // Not-a-number fails the comparison and so becomes 0; 1.5 becomes 1.
    amount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
    if (std::exchange(_fillAmount, amount) != amount) {
        InvalidateMesh();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (std::exchange(_fillMethod, method) != method) {
        InvalidateMesh();
    }
}

Rect Image::PictureRect(const Rect& box) const {
    const TextureRegion region = Region();
    // Without a texture or sprite the region is only the white one for plain colour, whose shape
    // must not narrow the box.
    const bool hasShape = _preserveAspect && (_texture || GetSprite()) && !region.texels.IsEmpty();
    return hasShape ? FittedInto(box, region.texels.Size()) : box;
}

void Image::BuildMesh(DrawList& mesh, const Rect& box, const Color& color) {
    const TextureRegion region = Region();
    const Rect rect = PictureRect(box);
    if (_fillAmount < 1.0f) {
        if (_fillMethod == FillMethod::Radial || _fillMethod == FillMethod::RadialAnticlockwise) {
            AddRadialFill(mesh, rect, region, color, _fillAmount, _fillMethod == FillMethod::Radial);
            // A partial radial fill stretches the whole region over the rectangle, so a sprite's
            // border is not sliced here.
            return;
        }
        // A straight fill cuts the picture off instead of squeezing it: the full rectangle is
        // still drawn below, so slices and texels keep their places as the amount changes.
        mesh.SetClip(FilledPart(rect, _fillMethod, _fillAmount));
    }
    if (IsSliced()) {
        mesh.AddSliced(rect, *GetSprite(), color, _borderScale);
    } else {
        mesh.AddImage(rect, region, color);
    }
}

Vector2 Image::NaturalSize() const {
    const bool isWholePicture = _texture || (GetSprite() && !IsSliced());
    // A sliced sprite is meant to stretch, so its texels say nothing about its size. Any size in
    // the style, even in one direction only, replaces the picture's size altogether.
    return isWholePicture && GetStyle().size == Vector2() ? Region().texels.Size() : GetStyle().size;
}

TextureRegion Image::Region() const {
    if (_texture) {
        return TextureRegion::Whole(_texture);
    }
    return GetSprite() ? GetSprite()->region : Atlas::White();
}

// A texture hides the sprite, so the sprite's border must not count while there is one.
bool Image::IsSliced() const {
    return !_texture && GetSprite() && GetSprite()->HasBorder();
}

} // namespace Fenwyr::Engine
