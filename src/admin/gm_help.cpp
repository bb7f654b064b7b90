/*
 * Defines the help text for game-master commands, with one command to a line: the word as it is
 * typed, its arguments in braces, then " = " and what it does. The words are written out by hand
 * and not built from the constants of the class, so a renamed command has to be changed here too.
 */
#include "admin/default_gm_commands.hpp"

namespace Fenwyr {

// The compiler joins these literals into one string that lives as long as the program, so the view
// stays valid. Only a literal that ends in "\n" closes a line: the entry for /add_item breaks
// after "x " and goes on with "{amount}.\n", so it still shows as one line. Durations differ in
// unit, minutes for /mute but days for /ban.
const std::string_view DefaultGMCommands::HelpResponse =
    "/level {level} = Set character's level to {level} value.\n"
    "/statpoint {amount} = Set character's stat point to {amount} value.\n"
    "/skillpoint {amount} = Set character's skill point to {amount} value.\n"
    "/gold {amount} = Set character's gold to {amount} value.\n"
    "/add_item {item_id} {amount} = Add item which its ID is {item_id} (if item ID have spaces, use _ for spaces) x "
    "{amount}.\n"
    "/give_gold {name} {amount} = Increase {amount} of gold to character which its name is {name}.\n"
    "/give_item {name} {item_id} {amount} = Add item which its ID is {item_id} (if item ID have spaces, use _ for "
    "spaces) x {amount} to character which its name is {name}.\n"
    "/gold_rate {rate} = Set server's gold drop rate to {rate}.\n"
    "/exp_rate {rate} = Set server's exp rewarding rate to {rate}.\n"
    "/warp {map_id} = Warp to specific map (if map ID have spaces, use _ for spaces).\n"
    "/warp_character {name} {map_id} {x} {y} {z} = Warp to specific character to specific map and position (if map ID "
    "have spaces, use _ for spaces).\n"
    "/warp_to_character {name} = Warp to character which its name is {name}.\n"
    "/summon {name} = Summon character which its name is {name}.\n"
    "/monster {monster_id} {level} {amount} = Summon monster entity which its ID is {monster_id} (if prefab name have "
    "spaces, use _ for spaces), lv. {level}, amount {amount}.\n"
    "/kill {name} = Kill character which its name is {name}.\n"
    "/suicide = Kill yourself.\n"
    "/mute {name} {duration} = Mute character which its name is {name} for {duration} minutes.\n"
    "/unmute {name} = Unmute character which its name is {name}.\n"
    "/ban {name} {duration} = Ban character's account which its name is {name} for {duration} days.\n"
    "/unban {name} = Unban character's account which its name is {name}.\n"
    "/kick {name} = Kick character which its name is {name}.\n"
    "/visible = Show user character to other players.\n"
    "/invisible = Hide user character from other players.\n";

} // namespace Fenwyr
