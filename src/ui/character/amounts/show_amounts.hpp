#pragma once

#include "engine/base/objects/object.hpp"

#include <utility>

// How a view fills the amount views and stat views inside it. Each of those may be left unwired.
namespace Fenwyr::UI {

/// Shows what something adds, or hides the view when that is nothing.
template <typename View, typename Amounts>
void ShowBonus(const Engine::Ref<View>& view, Amounts&& amounts) {
    if (!view) {
        return;
    }
    if constexpr (requires { view->displayType; }) {
        view->displayType = View::DisplayType::Simple;
    }
    view->isBonus = true;
    view->ShowIfAny(std::forward<Amounts>(amounts));
}

/// The same for what it adds in percent.
template <typename View, typename Amounts>
void ShowBonusRates(const Engine::Ref<View>& view, Amounts&& rates) {
    if (view) {
        view->displayType = View::DisplayType::Rate;
        view->isBonus = true;
        view->ShowIfAny(std::forward<Amounts>(rates));
    }
}

/// Shows plain amounts in the view's own display type, or hides the view when there are none.
template <typename View, typename Amounts>
void ShowAmounts(const Engine::Ref<View>& view, Amounts&& amounts) {
    if (view) {
        view->isBonus = false;
        view->ShowIfAny(std::forward<Amounts>(amounts));
    }
}

/// Shows amounts against what the playing character has.
template <typename View, typename Amounts>
void ShowRequirement(const Engine::Ref<View>& view, Amounts&& amounts) {
    if (view) {
        view->displayType = View::DisplayType::Requirement;
        view->isBonus = false;
        view->Show();
        view->SetData(std::forward<Amounts>(amounts));
    }
}

/// Shows any view with its data.
template <typename View>
void ShowWith(const Engine::Ref<View>& view, typename View::DataType data) {
    if (view) {
        view->Show();
        view->SetData(std::move(data));
    }
}

} // namespace Fenwyr::UI
