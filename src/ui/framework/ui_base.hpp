#pragma once

#include "core/behaviours/screen_behaviours.hpp"
#include "core/text/language.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <functional>
#include <map>
#include <string>

namespace Fenwyr {

class UIBase;

using UIBaseEvent = Engine::Event<UIBase&>;

/// The base of every panel, dialog, row and screen; it is visible while its root node is switched on.
class UIBase : public Engine::Component, public IShowable {
public:
    bool hideOnAwake = false;
    bool moveToLastSiblingOnShow = false;
    /// Its own node when left empty.
    NodeRef root;
    /// Labels that get a stock caption on every show, by the caption's name, such as "uiOkayTitle".
    std::map<std::string, TextRef> titles;

    Engine::Event<> onShow;
    Engine::Event<> onHide;
    UIBaseEvent onShowWithObject;
    UIBaseEvent onHideWithObject;

    /// When set, these replace the switching and the reading of the root.
    std::function<void(UIBase&)> overrideShow;
    std::function<void(UIBase&)> overrideHide;
    std::function<bool(const UIBase&)> overrideIsVisible;

    /// Lists the actions `Show`, `Hide`, `SetVisible` and `Toggle`.
    void Describe(Engine::Fields& fields) override;

    Engine::Node& CacheRoot() const;
    /// The root's own switch, whatever the nodes above it say.
    virtual bool IsVisible() const;
    /// Both do nothing when the view already is as asked.
    void Show() override;
    void Hide() override;
    void SetVisible(bool isVisible);
    void Toggle();
    /// Writes the titles, and whatever else the view shows in words, in the current language.
    void RefreshTexts();

protected:
    /// Applies `hideOnAwake`, unless the view has been shown or hidden before. An override calls it first.
    void OnCreate() override;
    /// These run after the listeners.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// After the titles, when the language has changed while the view was open.
    virtual void OnLanguageChanged() {}

private:
    void CallShowEvents();
    void CallHideEvents();
    void UpdateText() const;

    bool _isAwaken = false;
};

/// A view that shows and hides a set of other views along with itself.
class UIGroup final : public UIBase {
public:
    std::vector<Engine::Ref<UIBase>> subSet;

    void Describe(Engine::Fields& fields) override;
    void Show() override;
    void Hide() override;
};

} // namespace Fenwyr
