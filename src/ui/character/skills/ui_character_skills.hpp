#pragma once

#include "core/amount_map.hpp"
#include "engine/base/objects/follower.hpp"
#include "engine/base/ordered_map.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/character/ui_character_list_view.hpp"

#include <span>
#include <string>
#include <vector>

namespace Fenwyr {

class BasePlayerCharacterEntity;
enum class SkillType : std::uint8_t;
struct SkillLevel;

using UICharacterSkillSelectionManager = UISelectionManager<UICharacterSkillData, UICharacterSkill>;

namespace UICharacterSkillsUtils {

/// An empty filter lets everything through. The categories are trimmed and lower-cased in place, and compared so.
SkillLevelMap GetFilteredList(const SkillLevelMap& list, std::vector<std::string>& filterCategories,
                              std::span<const SkillType> filterSkillTypes);

} // namespace UICharacterSkillsUtils

/// A list of skills, which follows those of the playing character unless it is told not to.
class UICharacterSkills final : public UICharacterListView<UICharacterSkillData, UICharacterSkill> {
public:
    std::vector<std::string> filterCategories;
    std::vector<SkillType> filterSkillTypes;

    /// Lists the action `GenerateList`.
    void Describe(Engine::Fields& fields) override;

    bool NotForOwningCharacter() const { return _notForOwningCharacter; }
    void SetNotForOwningCharacter(bool value);
    const SkillLevelMap& LoadedList() const { return _loadedList; }

    /// The character's own skills, with the levels that its equipment adds.
    void UpdateData(ICharacterData* character);
    void UpdateData(ICharacterData* character, SkillLevelMap skills);
    void UpdateData(ICharacterData* character, const Engine::OrderedMap<int, int>& levelsByDataId);
    void UpdateData(ICharacterData* character, std::span<const SkillLevel> skillLevels);
    /// The selected skill stays selected.
    void GenerateList();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateOwningCharacterData();
    /// Rebuilds the list after each recache of the playing character, unless the list shows another.
    void RegisterOwningCharacterEvents();

    bool _notForOwningCharacter = false;
    SkillLevelMap _loadedList;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

} // namespace Fenwyr
