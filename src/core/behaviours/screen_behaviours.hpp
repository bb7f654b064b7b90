#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/layout/alignment.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Camera;
class Image;
class Label;
class LayoutGroup;
} // namespace Engine

/// A view that can be shown and hidden; every screen panel is one.
class IShowable {
public:
    virtual ~IShowable() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Shows one of its pages at a time.
class SimplePageManager final : public Engine::Component {
public:
    std::vector<Engine::Ref<IShowable>> pages;
    /// The page that was gone to last.
    int previousIndex = 0;

    void HideAll();
    void GoTo(int index);
    void GoBack();

    void Describe(Engine::Fields& fields) override;
};

/// Steps through a list of texts, raising each one's event as it is reached.
class SimpleNextPreviousTextManager final : public Engine::Component {
public:
    struct Settings {
        std::string text;
        Engine::Event<> onEnter;

        void Describe(Engine::Fields& fields);
    };

    Engine::Ref<Engine::Label> textComponent;
    std::vector<Settings> settings;
    int index = 0;

    /// An index beyond either end stays at that end, and enters it again.
    void SetIndex(int newIndex);
    void Next();
    void Previous();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
};

/// Lets a button copy a label's text.
class CopyTextToClipboard final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> source;

    void CopyToClipboard();

    void Describe(Engine::Fields& fields) override;
};

/// Lets events choose where a layout group puts its children.
class SetLayoutChildElement final : public Engine::Component {
public:
    Engine::Ref<Engine::LayoutGroup> layoutGroup;

    void SetChildElement(Engine::Alignment value);
    void SetUpperLeft();
    void SetUpperCenter();
    void SetUpperRight();
    void SetMiddleLeft();
    void SetMiddleCenter();
    void SetMiddleRight();
    void SetLowerLeft();
    void SetLowerCenter();
    void SetLowerRight();

    void Describe(Engine::Fields& fields) override;
};

/// Shows what a camera sees in an image, at the size of the screen.
class RTCameraCapturer final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> srcCamera;
    Engine::Ref<Engine::Image> dstImage;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    Vector2Int _dirtySize;
};

} // namespace Fenwyr
