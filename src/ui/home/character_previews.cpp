/*
 * Helps the character screens show one preview model at a time, animate it between two events, and
 * empty their rows of record pointers.
 */
#include "ui/home/character_previews.hpp"

#include "core/scene_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "models/base_character_model.hpp"
#include "ui/character/panel/ui_character.hpp"

namespace Fenwyr::CharacterPreviews {

void ShowOnly(Engine::Node* container, BaseCharacterModel* model, CharacterModelEvent& onShown) {
    // Hiding comes first, so the model shown before goes away even when the new one is null.
    GenericUtils::SetChildrenActive(container, false);
    if (model) {
        model->GetNode().SetActive(true);
        onShown.Raise(model);
    }
}

void Animate(BaseCharacterModel* model, CharacterModelEvent& before, CharacterModelEvent& after) {
    if (model) {
        before.Raise(model);
        model->UpdateAnimation(Engine::Time::DeltaTime());
        after.Raise(model);
    }
}

void ForgetRecords(Engine::Node* rowContainer) {
    if (!rowContainer) {
        return;
    }
    // Hidden rows are included, since they can still hold a pointer from an earlier fill.
    for (UICharacter* row : rowContainer->FindAllInChildren<UICharacter>(Engine::Inactive::Include)) {
        row->SetNotForOwningCharacter(true);
        row->SetData({});
    }
}

} // namespace Fenwyr::CharacterPreviews
