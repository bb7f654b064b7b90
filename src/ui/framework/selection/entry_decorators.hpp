#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <memory>
#include <vector>

namespace Fenwyr {

class IUISelectionEntry;

namespace Engine {
struct Sprite;
}

/// Gives the entry on its node one look while it is selected, and another while it is not.
class UISelectionEntryDecorator : public Engine::Component {
private:
    virtual void Apply(bool isSelected) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    Engine::Ref<IUISelectionEntry> _entry;
    bool _dirtySelected = false;
};

/// Swaps nodes.
class UISelectionEntryActiveObject final : public UISelectionEntryDecorator {
public:
    struct Setting {
        NodeRef defaultObject;
        NodeRef selectedObject;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    void Describe(Engine::Fields& fields) override;

private:
    void Apply(bool isSelected) const override;
};

/// Tints graphics.
class UISelectionEntryGraphicColors final : public UISelectionEntryDecorator {
public:
    struct Setting {
        Engine::Ref<Engine::Graphic> graphic;
        Color defaultColor = Color::White();
        Color selectedColor = Color::White();

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    void Describe(Engine::Fields& fields) override;

private:
    void Apply(bool isSelected) const override;
};

/// Swaps the pictures of images.
class UISelectionEntryImageSprite final : public UISelectionEntryDecorator {
public:
    struct Setting {
        ImageRef image;
        std::shared_ptr<Engine::Sprite> defaultSprite;
        std::shared_ptr<Engine::Sprite> selectedSprite;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Setting> settings;

    void Describe(Engine::Fields& fields) override;

private:
    void Apply(bool isSelected) const override;
};

/// Lets a shared row or cell template serve an entry class that it does not know: it wires the node's button to the
/// entry's `OnClickSelect` and gives the entry a marker, where the screen has not wired these itself.
class UISelectionEntryButton final : public Engine::Component {
public:
    NodeRef objectSelected;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
};

} // namespace Fenwyr
