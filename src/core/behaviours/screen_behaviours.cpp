/*
 * Helpers for screens: switching pages, stepping through texts, copying text, aligning a layout
 * and showing a camera's picture in an image. Apart from the camera's picture, which follows the
 * screen size in Update, they act when called, and the stepper also sets its first text on
 * creation. The page switcher and the stepper each remember an index, and their other moves go
 * through one method that takes an index.
 */
#include "core/behaviours/screen_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/layout/layout_group.hpp"

#include <algorithm>

namespace Fenwyr {

void SimpleNextPreviousTextManager::Settings::Describe(Engine::Fields& fields) {
    fields.Add("text", text);
    fields.Add("onEnter", onEnter);
}

void SimplePageManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("pages", pages);
    fields.Add("previousIndex", previousIndex);
    fields.Action("HideAll", this, &SimplePageManager::HideAll);
    fields.Action("GoTo", this, &SimplePageManager::GoTo);
    fields.Action("GoBack", this, &SimplePageManager::GoBack);
}

// Leaves previousIndex alone, so GoBack can bring the page back afterwards.
void SimplePageManager::HideAll() {
    for (IShowable* page : pages) {
        if (page) {
            page->Hide();
        }
    }
}

void SimplePageManager::GoTo(int index) {
    // Runs before the index is checked, so an index out of range, such as -1, leaves no page
    // showing. A page that is already open is hidden and shown again.
    HideAll();
    // Holds the index last asked for, even one out of range. After GoTo(2) and HideAll, GoBack
    // shows page 2 again.
    previousIndex = index;
    if (index >= 0 && index < std::ssize(pages) && pages[index]) {
        pages[index]->Show();
    }
}

void SimplePageManager::GoBack() {
    GoTo(previousIndex);
}

void SimpleNextPreviousTextManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("textComponent", textComponent);
    fields.Add("settings", settings);
    fields.Add("index", index);
    fields.Action("SetIndex", this, &SimpleNextPreviousTextManager::SetIndex);
    fields.Action("Next", this, &SimpleNextPreviousTextManager::Next);
    fields.Action("Previous", this, &SimpleNextPreviousTextManager::Previous);
}

void SimpleNextPreviousTextManager::SetIndex(int newIndex) {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list, below its
    // lower bound of 0.
    if (settings.empty()) {
        return;
    }
    // Stops at the ends and does not wrap round: with three entries, Next at index 2 asks for 3
    // and stays at 2.
    index = std::clamp(newIndex, 0, static_cast<int>(settings.size()) - 1);
    if (textComponent) {
        textComponent->SetText(settings[index].text);
    }
    // Raised last, when index and text are already the new ones, so a listener that calls Next
    // moves on from the new entry. It is raised even when the index did not change, as with Next
    // at the end.
    settings[index].onEnter.Raise();
}

void SimpleNextPreviousTextManager::Next() {
    SetIndex(index + 1);
}

void SimpleNextPreviousTextManager::Previous() {
    SetIndex(index - 1);
}

void SimpleNextPreviousTextManager::OnCreate() {
    // Brings a configured index into range, shows its text and raises its onEnter at creation.
    SetIndex(index);
}

void CopyTextToClipboard::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("source", source);
    fields.Action("CopyToClipboard", this, &CopyTextToClipboard::CopyToClipboard);
}

void CopyTextToClipboard::CopyToClipboard() {
    if (source) {
        // Takes the text that the label holds at the time of the call.
        Engine::Device::SetClipboard(source->GetText());
    }
}

void SetLayoutChildElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("layoutGroup", layoutGroup);
    fields.Action("SetChildElement", this, &SetLayoutChildElement::SetChildElement);
    fields.Action("SetUpperLeft", this, &SetLayoutChildElement::SetUpperLeft);
    fields.Action("SetUpperCenter", this, &SetLayoutChildElement::SetUpperCenter);
    fields.Action("SetUpperRight", this, &SetLayoutChildElement::SetUpperRight);
    fields.Action("SetMiddleLeft", this, &SetLayoutChildElement::SetMiddleLeft);
    fields.Action("SetMiddleCenter", this, &SetLayoutChildElement::SetMiddleCenter);
    fields.Action("SetMiddleRight", this, &SetLayoutChildElement::SetMiddleRight);
    fields.Action("SetLowerLeft", this, &SetLayoutChildElement::SetLowerLeft);
    fields.Action("SetLowerCenter", this, &SetLayoutChildElement::SetLowerCenter);
    fields.Action("SetLowerRight", this, &SetLayoutChildElement::SetLowerRight);
}

// The nine methods below pass their fixed alignment through here, so without a layout group they
// do nothing either.
void SetLayoutChildElement::SetChildElement(Engine::Alignment value) {
    if (layoutGroup) {
        layoutGroup->SetChildAlignment(value);
    }
}

// In the engine's names, Upper is Top and Lower is Bottom, while Middle is left out: SetMiddleLeft
// passes Left.
void SetLayoutChildElement::SetUpperLeft() {
    SetChildElement(Engine::Alignment::TopLeft);
}

void SetLayoutChildElement::SetUpperCenter() {
    SetChildElement(Engine::Alignment::Top);
}

void SetLayoutChildElement::SetUpperRight() {
    SetChildElement(Engine::Alignment::TopRight);
}

void SetLayoutChildElement::SetMiddleLeft() {
    SetChildElement(Engine::Alignment::Left);
}

void SetLayoutChildElement::SetMiddleCenter() {
    SetChildElement(Engine::Alignment::Center);
}

void SetLayoutChildElement::SetMiddleRight() {
    SetChildElement(Engine::Alignment::Right);
}

void SetLayoutChildElement::SetLowerLeft() {
    SetChildElement(Engine::Alignment::BottomLeft);
}

void SetLayoutChildElement::SetLowerCenter() {
    SetChildElement(Engine::Alignment::Bottom);
}

void SetLayoutChildElement::SetLowerRight() {
    SetChildElement(Engine::Alignment::BottomRight);
}

void RTCameraCapturer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("srcCamera", srcCamera);
    fields.Add("dstImage", dstImage);
}

void RTCameraCapturer::Update() {
    const Vector2Int size(Engine::Screen::Width(), Engine::Screen::Height());
    // Ends here while the size stays the same, so a new texture is not made in each frame.
    if (size == _dirtySize) {
        return;
    }
    _dirtySize = size;
    // Both have to be set by the time a new size is seen, since the size has already been stored
    // and the next frame will not try again.
    if (srcCamera && dstImage) {
        // Made at the screen's size in pixels: going from 1920 by 1080 to 1280 by 720 gives a new
        // texture of 1280 by 720.
        srcCamera->targetTexture = Engine::Texture::CreateCameraTarget(size.x, size.y);
        // The image needs the new texture too, or it would go on showing the one that the camera
        // no longer draws to.
        dstImage->SetTexture(srcCamera->targetTexture);
    }
}

} // namespace Fenwyr
