#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Fenwyr::Engine {

/// Why something could not be done, in words fit for a log line.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. `Result<>` only succeeds or fails.
template <typename T = void>
class [[nodiscard]] Result {
public:
    template <typename U = T>
        requires std::is_convertible_v<U, T>
    Result(U&& value) : _outcome(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Failure failure) : _outcome(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    T& operator*() & { return std::get<0>(_outcome); }
    const T& operator*() const& { return std::get<0>(_outcome); }
    T&& operator*() && { return std::get<0>(std::move(_outcome)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// Only for a failed result.
    const std::string& Reason() const { return std::get<1>(_outcome).reason; }

private:
    std::variant<T, Failure> _outcome;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _failure(std::move(failure)) {}

    explicit operator bool() const { return !_failure; }

    /// Only for a failed result.
    const std::string& Reason() const { return _failure.value().reason; }

private:
    std::optional<Failure> _failure;
};

} // namespace Fenwyr::Engine
