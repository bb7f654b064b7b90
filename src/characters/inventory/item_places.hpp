#pragma once

#include "records/character/i_character_data.hpp"

namespace Fenwyr {

/// The small steps that equipping and storage moves share.
namespace ItemPlaces {

/// An empty slot for a weapon set that does not exist yet.
CharacterItem HeldItem(const ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand);
/// Adds the weapon set if need be, and overwrites what the hand held.
void PutInHand(ICharacterData& character, std::uint8_t equipWeaponSet, bool isLeftHand, CharacterItem item);

bool AreTwoIndexes(const IList<CharacterItem>& itemList, int fromIndex, int toIndex);
/// Merges two stacks of one item and level unless either is full, and otherwise swaps the entries. True when the
/// whole source was merged; the caller then empties its entry.
bool SwapOrMerge(IList<CharacterItem>& itemList, int fromIndex, int toIndex);

} // namespace ItemPlaces

} // namespace Fenwyr
