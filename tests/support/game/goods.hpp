#pragma once

#include <string_view>

namespace Fenwyr::Engine {
class Node;
}

namespace Fenwyr::Testing {

/// The cell of the open list of an NPC's goods that offers this item, by its key; throws when the list offers none.
Engine::Node& GoodCell(std::string_view item);

} // namespace Fenwyr::Testing
