#pragma once

#include "ui/home/ui_character_create.hpp"
#include "ui/home/ui_character_list.hpp"

namespace Fenwyr {

/// The characters of the logged-in account, as the central server lists them; start sends the selection and enters
/// the map server that the answer names.
class UIMmoCharacterList final : public UICharacterList {
public:
    void LoadCharacters() override;
    /// Does nothing while a selection is awaited or the map server that it named is being reached.
    void OnClickStart() override;
    /// Deletes on the central server, and lists the characters again.
    void DeleteCharacter() override;

protected:
    /// Nothing is handed to a network manager: the central server names the map.
    void OnSelectCharacter(const std::shared_ptr<PlayerCharacterData>&) override {}

private:
    bool _isSelecting = false;
};

/// Creates the character on the central server, which also judges its name.
class UIMmoCharacterCreate final : public UICharacterCreate {
public:
    void OnClickCreate() override;
};

} // namespace Fenwyr
