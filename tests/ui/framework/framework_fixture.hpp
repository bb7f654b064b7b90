#pragma once

#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/framework/selection/ui_list_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// An entry that shows a word on the first label that it has.
class WordEntry final : public UISelectionEntry<std::string> {
public:
    int refreshCount = 0;
    int tickCount = 0;

private:
    void UpdateData() override {
        ++refreshCount;
        UI::SetText(FindInChildren<TextWrapper>(), Data());
    }
    void UpdateUI() override { ++tickCount; }
};

/// A list of words.
class WordList final : public UIListView<std::string, WordEntry> {
public:
    using UIListView::SetSelectionMode;

    void ShowWords(const std::vector<std::string>& words, const std::string& selected = {}) {
        Rebuild(words, [&](int, const std::string& word, WordEntry& entry) {
            entry.SetData(word);
            return word == selected;
        });
    }
};

/// Shows screens made of the view framework, in the game's own theme and languages.
class FrameworkTest : public testing::Test {
protected:
    void SetUp() override;

    void Show(const std::string& children) { _screen = &ShowScreen(children); }
    /// Also finds what is hidden.
    Engine::Node& NodeNamed(std::string_view name) const { return *_screen->FindDescendant(name); }
    template <typename T>
    T& Get(std::string_view name) const {
        return *NodeNamed(name).FindComponent<T>();
    }
    bool IsShown(std::string_view name) const { return NodeNamed(name).IsActive(); }

private:
    Engine::Node* _screen = nullptr;
};

} // namespace Fenwyr::Testing
