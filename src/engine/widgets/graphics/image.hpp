#pragma once

#include "engine/widgets/graphics/fill.hpp"
#include "engine/widgets/graphics/graphic.hpp"

namespace Fenwyr::Engine {

/// Shows a raw texture, a sprite (in nine slices if it has a border) or, with neither, a plain colour.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    void Describe(Fields& fields) override;

    /// Its own sprite, or else its style's.
    const std::shared_ptr<Sprite>& GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Such as a download or a camera's target. It is shown instead of the sprite.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserveAspect);
    /// Where in a box its picture is drawn: the whole box, or the largest part of the picture's shape when it keeps
    /// its aspect.
    Rect PictureRect(const Rect& box) const;

    float FillAmount() const { return _fillAmount; }
    /// Clamps to 0..1; not-a-number gives 0.
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);

    /// Unless its style gives a size, a picture that is not sliced asks for its size in texels.
    float ContentWidth() const override { return NaturalSize().x; }
    float ContentHeight(float width) const override { return NaturalSize().y; }

protected:
    bool IsBackground() const override { return true; }
    Color StyleColor() const override { return GetStyle().color; }
    void BuildMesh(DrawList& mesh, const Rect& box, const Color& color) override;

private:
    Vector2 NaturalSize() const;
    TextureRegion Region() const;
    bool IsSliced() const;

    std::optional<std::shared_ptr<Sprite>> _sprite;
    std::shared_ptr<Texture> _texture;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    /// Units to a texel of a sliced sprite's border.
    float _borderScale = 1.0f;
};

} // namespace Fenwyr::Engine
