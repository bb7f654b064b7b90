/*
 * Names the title, translations and icon of a look choice, for derived options to extend with
 * their own.
 */
#include "entities/player/components/look_option.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"

namespace Fenwyr {

void LookOption::Describe(Engine::Fields& fields) {
    fields.Add("defaultTitle", defaultTitle);
    fields.Add("languageSpecificTitles", languageSpecificTitles);
    fields.Add("icon", icon);
}

} // namespace Fenwyr
