#pragma once

#include <limits>

namespace Fenwyr {

/// Components run their callbacks in ascending order of these numbers; all others run at 0.
namespace DefaultExecutionOrders {

inline constexpr int GAME_INSTANCE = std::numeric_limits<int>::min();
inline constexpr int MMO_SERVER_INSTANCE = -899;
inline constexpr int MMO_CLIENT_INSTANCE = -898;
inline constexpr int DATABASE_NETWORK_MANAGER = -898;
inline constexpr int CENTRAL_NETWORK_MANAGER = -897;
inline constexpr int MAP_SPAWN_NETWORK_MANAGER = -896;
inline constexpr int MAP_NETWORK_MANAGER = -895;
inline constexpr int CHARACTER_ALIGN_ON_GROUND = -105;
inline constexpr int PITCH_IK = -104;
/// Before everything that reads keys: the Enter that opens the chat hands that frame's letters to it first.
inline constexpr int UI_CHAT_HANDLER = -3;
inline constexpr int PLAYER_CHARACTER_CONTROLLER = -1;
inline constexpr int BASE_GAME_ENTITY = 0;
/// After the camera rigs, which run at 0: what the view hides is chosen where the camera stands in this frame, not in
/// the last, so that a camera that comes into the character's head never shows its inside.
inline constexpr int GAMEPLAY_CAMERA_CONTROLLER = 1;
inline constexpr int CHARACTER_MODEL_MANAGER = 100;
inline constexpr int UI_CRAFTING_QUEUE_ITEMS = 100;
inline constexpr int UI_CHARACTER_HOTKEYS = 100;
inline constexpr int GAME_ENTITY_MODEL = 101;
inline constexpr int UI_ITEM_CRAFT_FORMULAS = 101;
inline constexpr int UI_CHARACTER_HOTKEY = 101;
inline constexpr int UI_CHARACTER_HOTKEY_JOYSTICK = 102;

} // namespace DefaultExecutionOrders

} // namespace Fenwyr
