#pragma once

#include "engine/http/http.hpp"

namespace Fenwyr::Engine {

/// The two ways in which a transfer ends.
HttpResult ResultOfAnswer(int status, std::string body);
HttpResult ResultOfNetworkError(std::string description);

} // namespace Fenwyr::Engine
