/*
 * Sets up three kinds of character model through two shared templates, one that looks for the
 * driving component and one that adds the model and links it to that component.
 * `ValidateSourceObject` has to succeed before `Setup` is called, because `Setup` stores the
 * result of its search without testing it.
 */
#include "models/model_factories.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/log.hpp"
#include "models/classic/animation_character_model.hpp"
#include "models/classic/animator_character_model.hpp"
#include "models/playable/playable_character_model.hpp"

namespace Fenwyr {
namespace {

// After a false result the node has been destroyed at once, so the caller must not touch `source`
// again.
template <typename Driver>
bool Validate(Engine::Node& source, std::string_view modelName, std::string_view driverName) {
    if (source.FindInChildren<Driver>()) {
        return true;
    }
    Engine::Log::Error("ICharacterModelFactory", "Cannot create new entity with `{}`, can't find `{}` component",
                       modelName, driverName);
    Engine::DestroyNow(source);
    return false;
}

// The member pointer names the field to fill, which lets one template serve both `animator` and
// `legacyAnimation`; the model and driver types are deduced from it.
template <typename Model, typename Driver>
Model& AddModel(Engine::Node& source, Engine::Ref<Driver> Model::* driver) {
    Model& model = source.AddComponent<Model>();
    model.*driver = source.FindInChildren<Driver>();
    return model;
}

} // namespace

bool PlayableCharacterModelFactory::ValidateSourceObject(Engine::Node& source) const {
    return Validate<Engine::Animator>(source, "PlayableCharacterModel", "Animator");
}

BaseCharacterModel& PlayableCharacterModelFactory::Setup(Engine::Node& source) const {
    return AddModel(source, &PlayableCharacterModel::animator);
}

bool AnimatorCharacterModelFactory::ValidateSourceObject(Engine::Node& source) const {
    return Validate<Engine::Animator>(source, "AnimatorCharacterModel", "Animator");
}

BaseCharacterModel& AnimatorCharacterModelFactory::Setup(Engine::Node& source) const {
    return AddModel(source, &AnimatorCharacterModel::animator);
}

bool AnimationCharacterModelFactory::ValidateSourceObject(Engine::Node& source) const {
    // The type searched for is `ClipPlayer`; "Animation" is only its name in the log.
    return Validate<Engine::ClipPlayer>(source, "AnimationCharacterModel", "Animation");
}

BaseCharacterModel& AnimationCharacterModelFactory::Setup(Engine::Node& source) const {
    return AddModel(source, &AnimationCharacterModel::legacyAnimation);
}

} // namespace Fenwyr
