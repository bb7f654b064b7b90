#pragma once

#include "ui/home/character_events.hpp"

namespace Fenwyr {

namespace Engine {
class Node;
}

/// What the character screens do alike with their dressed preview models and their rows.
namespace CharacterPreviews {

/// Shows the model alone among the container's children, and announces it; a null model leaves them all hidden.
void ShowOnly(Engine::Node* container, BaseCharacterModel* model, CharacterModelEvent& onShown);
/// Moves the shown model's animation on by a frame.
void Animate(BaseCharacterModel* model, CharacterModelEvent& before, CharacterModelEvent& after);
/// Rows point at records without owning them, so they let go before the records are replaced.
void ForgetRecords(Engine::Node* rowContainer);

} // namespace CharacterPreviews

} // namespace Fenwyr
