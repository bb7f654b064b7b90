#pragma once

#include <optional>
#include <string>

namespace Fenwyr {

/// The outcome of a database operation that answers nothing. A default one is a success without error text.
struct DatabaseApiResult {
    bool IsError = false;
    /// What went wrong; absent on success, and also after a failure of the game transport, which tells only its code.
    std::optional<std::string> Error;

    bool IsSuccess() const { return !IsError; }
};

/// The outcome of a database operation that answers a record. After a failure it holds whatever record came with it.
template <typename T>
struct DatabaseApiResultOf : DatabaseApiResult {
    T Response{};
};

} // namespace Fenwyr
