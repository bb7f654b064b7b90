/*
 * Drives character models straight from a test, with no entities behind them. SetUp mounts the
 * sampler content and registers its items before it loads the scene, then runs it for 1.2 seconds.
 * A test changes the state fields and calls Run, which on each frame hands those same values to
 * the active models, advances their animation and then steps the game. Outfits built by the static
 * helpers have no effect until a test gives them to a model.
 */
#pragma once

#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/related_data.hpp"
#include "models/base_character_model.hpp"
#include "support/game/play.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {

/// The scene of tests/samplers/models, whose characters it drives as their entities would.
class ModelSampler : public testing::Test {
protected:
    void SetUp() override {
        Testing::PrepareGame();
        Engine::Content::Mount(Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/models"));
        for (const char* item : {"Cutlass", "Whale Knife", "Buckler", "Bead", "Coat By Names", "Coat By List",
                                 "Coat By Body", "Glow", "Late Glow"}) {
            RelatedData::Register(Engine::Content::Find<BaseItem>(item));
        }
        ASSERT_TRUE(Engine::Content::LoadScene("models"));
        Run(1.2f);
    }

    template <typename Kind = BaseCharacterModel>
    static Kind& Model(std::string_view name) {
        // Inactive nodes are searched too, so a model that is switched off at the moment can still
        // be fetched by name.
        for (Kind* model : Engine::Scenes::FindAll<Kind>(Engine::Inactive::Include)) {
            if (model->GetNode().name == name) {
                return *model;
            }
        }
        throw std::runtime_error("The sampler has no such model");
    }

    static int IdOf(std::string_view name) { return BaseGameData::MakeDataId(name); }

    static CharacterItem Item(std::string_view name, int level = 1) {
        return {.id = std::string(name), .dataId = IdOf(name), .level = level, .amount = 1};
    }

    static CharacterOutfit Holding(std::string_view weapon, int level = 1) {
        return {.selectableWeaponSets = {{.rightHand = Item(weapon, level)}}};
    }

    void Run(float seconds) const {
        // The frame count is rounded up, so even a time shorter than one frame gives one step,
        // while zero gives none.
        for (int frame = 0; frame < Math::CeilToInt(seconds / Testing::kFrameSeconds); ++frame) {
            // Fields changed between two runs reach a model here and not before. One that is not
            // the active model keeps the state it was last given.
            for (BaseCharacterModel* model : Engine::Scenes::FindAll<BaseCharacterModel>(Engine::Inactive::Skip)) {
                if (model->IsActiveModel()) {
                    model->SetIsDead(isDead);
                    model->SetMovementState(movement, extraMovement, facing, false);
                    model->UpdateAnimation(Testing::kFrameSeconds);
                }
            }
            Testing::StepFrames(1);
        }
    }

    MovementState movement = MovementState::IsGrounded;
    ExtraMovementState extraMovement = ExtraMovementState::None;
    Vector2 facing{1.0f, 0.0f};
    bool isDead = false;
};

} // namespace Fenwyr
