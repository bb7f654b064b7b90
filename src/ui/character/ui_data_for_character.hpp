#pragma once

#include "ui/framework/selection/ui_selection_entry.hpp"

#include <utility>

namespace Fenwyr {

class ICharacterData;

/// Points at a character without owning it. An entity reads as null once it is destroyed; a plain record must outlive
/// it.
class CharacterHandle {
public:
    CharacterHandle() = default;
    CharacterHandle(ICharacterData* character);

    ICharacterData* Get() const { return _record ? _record : _entity.Get(); }

private:
    ICharacterData* _record = nullptr;
    Engine::Ref<ICharacterData> _entity;
};

/// The character that a view is about, and the place of the view's record in that character's list.
class CharacterBinding {
public:
    /// -1 when the record stands in none of the character's lists.
    int IndexOfData = 0;

    /// The playing character, unless the view was given another.
    ICharacterData* Character() const;
    /// Refreshes nothing.
    void SetCharacter(ICharacterData* character) { _character = character; }
    /// Whether the character is the playing one, or a copy of it.
    bool IsOwningCharacter() const;

private:
    CharacterHandle _character;
};

/// A view of one record that belongs to a character.
template <typename T>
class UIDataForCharacter : public UISelectionEntry<T>, public CharacterBinding {
public:
    virtual void Setup(T data, ICharacterData* character, int indexOfData) {
        SetCharacter(character);
        IndexOfData = indexOfData;
        this->SetData(std::move(data));
    }

protected:
    void CloneTo(UISelectionEntry<T>& target) override {
        UISelectionEntry<T>::CloneTo(target);
        if (auto* bound = dynamic_cast<CharacterBinding*>(&target)) {
            bound->IndexOfData = IndexOfData;
        }
    }
};

} // namespace Fenwyr
