/*
 * Puts three model factories through one shared routine: a figure with the right animation
 * component below it becomes a model that drives that component, and a figure without one is
 * refused and removed.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/scene/node.hpp"
#include "models/classic/animation_character_model.hpp"
#include "models/classic/animator_character_model.hpp"
#include "models/model_factories.hpp"
#include "models/playable/playable_character_model.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

/// A figure whose body, one level down, carries the animation component that a model would drive.
template <typename Driver>
Engine::Node& FigureWith() {
    Engine::Node& figure = Engine::Node::Create("Figure");
    Engine::Node::Create("Body", &figure).AddComponent<Driver>();
    return figure;
}

// Model and Driver are both deduced from the member pointer, so a call names only the factory and
// the field to check. An ASSERT that fails returns from this function alone, and the calls for the
// other factories still run.
template <typename Model, typename Driver, typename Factory>
void ExpectModelDrivesTheBody(const Factory& factory, Engine::Ref<Driver> Model::* driver) {
    Engine::Node& figure = FigureWith<Driver>();
    ASSERT_TRUE(factory.ValidateSourceObject(figure)) << factory.Name();
    auto* model = dynamic_cast<Model*>(&factory.Setup(figure));
    ASSERT_NE(model, nullptr) << factory.Name();
    EXPECT_EQ(&model->GetNode(), &figure);
    EXPECT_EQ((model->*driver).Get(), figure.FindInChildren<Driver>()) << factory.Name();

    // A figure without it is refused with an error and taken away.
    Engine::Ref<Engine::Node> bare = &Engine::Node::Create("Bare");
    Testing::ExpectedErrors refused("Cannot create new entity");
    EXPECT_FALSE(factory.ValidateSourceObject(*bare)) << factory.Name();
    EXPECT_EQ(refused.Messages().size(), 1u);
    EXPECT_FALSE(bare) << factory.Name();
}

TEST(ModelFactories, EachMakesItsModelDrivingTheFiguresAnimationAndRefusesAFigureWithout) {
    ExpectModelDrivesTheBody(PlayableCharacterModelFactory{}, &PlayableCharacterModel::animator);
    ExpectModelDrivesTheBody(AnimatorCharacterModelFactory{}, &AnimatorCharacterModel::animator);
    ExpectModelDrivesTheBody(AnimationCharacterModelFactory{}, &AnimationCharacterModel::legacyAnimation);
}

} // namespace
} // namespace Fenwyr
