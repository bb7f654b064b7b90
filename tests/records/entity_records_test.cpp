/*
 * Checks how skill-usage, item and summon records act on a monster's stats and inventory. The
 * fixture builds one level-1 monster on an inactive node, and each test changes that monster's HP,
 * MP, items or skill usages directly before calling the code under test. Results are then read
 * back from the record, from the entity or from the shared message variable.
 */
#include "entities/character/character_entities.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/skills/skill.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/game_fixture.hpp"

namespace Fenwyr {
namespace {

/// An entity that is never activated or spawned: only its records and stats are in play.
class EntityRecords : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Engine::Node& node = Engine::Node::Create("Crab");
        // Deactivated before the component is added, so the entity never sits on an active node.
        node.SetActive(false);
        crab = &node.AddComponent<MonsterCharacterEntity>();
        crab->characterDatabase = &Make<MonsterCharacter>("Crab");
        crab->characterDatabase->stats.baseStats = {.hp = 100, .mp = 50, .castingSpeed = 0.25f};
        RelatedData::Register(crab->characterDatabase);
        crab->SetLevel(1);
    }

    MonsterCharacterEntity* crab = nullptr;
};

TEST_F(EntityRecords, ASkillsCooldownIsShortenedAndItsCostPaid) {
    auto& pinch = Make<Skill>("Pinch");
    pinch.coolDownDuration = {10.1f};
    // A negative cost must not heal: HP starts at 60, below the maximum of 100, so a gain of 5
    // would show.
    pinch.consumeHp = {-5};
    pinch.consumeMp = {20};
    RelatedData::Register(&pinch);
    crab->SetCurrentHp(60);
    crab->SetCurrentMp(50);

    CharacterSkillUsage usage = CharacterSkillUsage::Create(SkillUsageType::Skill, pinch.DataId());
    usage.Use(*crab, 1);
    // A castingSpeed of 0.25 takes a quarter off 10.1, giving 7.575, which is expected to the
    // nearest tenth.
    EXPECT_EQ(usage.coolDownRemainsDuration, 7.6f);
    EXPECT_EQ(std::pair(crab->CurrentHp(), crab->CurrentMp()), std::pair(60, 30));
}

TEST_F(EntityRecords, AnItemsUseIsRefusedForTheFirstReasonThatHolds) {
    const auto& tea = MakeItem<PotionItem>("Tea");
    CharacterItem locked = CharacterItem::Create(tea);
    locked.Lock(1.0f);
    crab->SetNonEquipItems({CharacterItem::Create(tea), locked, CharacterItem::Create(MakeItem("Shell"))});
    const auto refusalOf = [this](int index, int amount) {
        IUsableItem* item = nullptr;
        // The returned flag and the message must agree: NONE exactly when use is allowed.
        const bool isAllowed = ValidateUsableItemToUse(*crab, index, amount, item, message);
        EXPECT_EQ(isAllowed, message == UITextKeys::NONE);
        return message;
    };

    EXPECT_EQ(refusalOf(3, 1), UITextKeys::UI_ERROR_INVALID_ITEM_INDEX);
    // Asking for 9 would also exceed the stock, so this shows that the lock is checked before the
    // amount.
    EXPECT_EQ(refusalOf(1, 9), UITextKeys::UI_ERROR_ITEM_IS_LOCKED);
    EXPECT_EQ(refusalOf(0, 3), UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    EXPECT_EQ(refusalOf(2, 1), UITextKeys::UI_ERROR_INVALID_ITEM_DATA);
    EXPECT_EQ(refusalOf(0, 2), UITextKeys::NONE);
    // A wait that has run out holds nothing back, though its usage stands until the next tick.
    CharacterSkillUsage usage = CharacterSkillUsage::Create(SkillUsageType::UsableItem, tea.DataId());
    crab->SkillUsages().Add(usage);
    EXPECT_EQ(refusalOf(0, 2), UITextKeys::NONE);
    usage.coolDownRemainsDuration = 0.1f;
    // The changed record is put back into the list, where even 0.1 left to wait is enough to
    // refuse.
    crab->SkillUsages().Set(0, usage);
    EXPECT_EQ(refusalOf(0, 2), UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN);
}

TEST_F(EntityRecords, AFailedSummonChangesNothingAndADeadPetComesBackLockedForLonger) {
    CharacterSummon pet = CharacterSummon::Create(SummonType::PetItem, MakeItem<PetItem>("Gull").DataId());
    const CharacterSummon before = pet;
    EXPECT_FALSE(pet.Summon(*crab, 3, 10.0f, 40, 5, 5));
    EXPECT_EQ(pet, before);

    pet.exp = 40;
    // No HP has been set yet, so this return counts as a death and locks the item for 60; the
    // next, with 1 HP, locks it for 30.
    pet.UnSummon(*crab);
    pet.currentHp = 1;
    pet.UnSummon(*crab);
    const IList<CharacterItem>& returned = crab->NonEquipItems();
    ASSERT_EQ(returned.Count(), 2);
    EXPECT_EQ(std::tuple(returned[0].lockRemainsDuration, returned[1].lockRemainsDuration, returned[1].exp),
              std::tuple(60.0f, 30.0f, 40));
}

} // namespace
} // namespace Fenwyr
