#pragma once

#include "engine/base/log.hpp"

#include <exception>
#include <string_view>

namespace Fenwyr::Engine {

/// Runs code that is not ours to trust: what it throws is logged, and the frame goes on.
template <typename Function>
void Guarded(std::string_view tag, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(tag, error);
    }
}

} // namespace Fenwyr::Engine
