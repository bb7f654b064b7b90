#pragma once

namespace Fenwyr {

namespace Engine {
struct Field;
} // namespace Engine

/// Which fields of a definition a tool writes as JSON.
namespace GameDataContractResolver {

/// False for what only serves to show it: scene objects, pictures, sounds, colours, models and animations.
bool ShouldSerialize(const Engine::Field& field);

} // namespace GameDataContractResolver

/// Which fields of the social setting a tool writes as JSON.
namespace SocialSystemSettingContractResolver {

/// False for the fields that the game never reads once it has started.
bool ShouldSerialize(const Engine::Field& field);

} // namespace SocialSystemSettingContractResolver

} // namespace Fenwyr
