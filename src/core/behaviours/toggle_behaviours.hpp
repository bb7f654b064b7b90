#pragma once

#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Graphic;
class Image;
struct Sprite;
class Toggle;
} // namespace Engine

/// Shows the state of the toggle on its node. It starts each time with the look for "off".
class ToggleMirror : public Engine::Component {
private:
    virtual void Show(bool isOn) = 0;
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::Toggle> _toggle;
    bool _dirtyIsOn = false;
};

/// Swaps nodes as its toggle switches.
class ToggleActiveObject final : public ToggleMirror {
public:
    struct Setting {
        Engine::Ref<Engine::Node> defaultObject;
        Engine::Ref<Engine::Node> selectedObject;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    /// Actions of the author's tools.
    void SetActiveDefaultObject() {}
    void SwapDefaultObjectAndSelectedObject() {}

    void Describe(Engine::Fields& fields) override;

private:
    void Show(bool isOn) override;
};

/// Swaps colours as its toggle switches.
class ToggleGraphicColor final : public ToggleMirror {
public:
    struct Setting {
        Engine::Ref<Engine::Graphic> graphic;
        Color defaultColor;
        Color selectedColor;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    /// Actions of the author's tools.
    void SetDefaultColorByGraphic() {}
    void SwapDefaultColorAndSelectedColor() {}

    void Describe(Engine::Fields& fields) override;

private:
    void Show(bool isOn) override;
};

/// Swaps sprites as its toggle switches.
class ToggleImageSprite final : public ToggleMirror {
public:
    struct Setting {
        Engine::Ref<Engine::Image> image;
        std::shared_ptr<Engine::Sprite> defaultSprite;
        std::shared_ptr<Engine::Sprite> selectedSprite;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    /// Actions of the author's tools.
    void SetDefaultSpriteByImage() {}
    void SetImageByDefaultSprite() {}
    void SwapDefaultSpriteAndSelectedSprite() {}

    void Describe(Engine::Fields& fields) override;

private:
    void Show(bool isOn) override;
};

} // namespace Fenwyr
