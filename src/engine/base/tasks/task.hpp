#pragma once

#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/wait.hpp"

namespace Fenwyr::Engine {

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
class PromiseBase {
public:
    struct FinalAwaiter {
        std::shared_ptr<TaskState> state;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) noexcept {
            const std::shared_ptr<TaskState> finished = std::move(state);
            frame.destroy();
            finished->Finish();
        }
        void await_resume() const noexcept {}
    };

    PromiseBase() = default;

    template <typename First, typename... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) {
            _state->SetOwner(static_cast<const Object&>(first).Life());
        } else if constexpr (std::is_same_v<First, LifeToken>) {
            _state->SetOwner(first);
        }
    }

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() noexcept { return {_state}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

    TaskState& State() { return *_state; }

protected:
    std::shared_ptr<ValueState<T>> _state = std::make_shared<ValueState<T>>();
};

template <typename T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {}
};

} // namespace Detail

/// A coroutine that starts at once, may be dropped, and resumes on the main thread.
///
/// Its owner is the `Object` whose method it is or, for a free function, a first parameter that is an `Object&` or a
/// `LifeToken`. It never resumes once the owner is destroyed or has gone back to its pool. Take all other arguments by
/// value, hold scene objects across a wait in a `Ref`, and never make a capturing lambda a coroutine.
///
/// Awaiting gives the result or throws the task's error; a dropped task logs its error. Handles can be copied.
template <typename T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// No task: it counts as done, and a `Task<>` of this kind can be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::ValueState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    /// Whether it is under way and will go on.
    bool IsRunning() const { return !IsDone() && !_state->IsOrphaned(); }

    /// Wakes the task's present or next wait with `TaskCancelled`, so that it can clean up.
    void Cancel() {
        if (_state) {
            _state->RequestCancel();
        }
    }

    /// The task is never resumed again.
    void Stop() {
        if (_state) {
            _state->Stop();
        }
    }

    /// The result of a task that is done; throws its error.
    T Value() const {
        if (_state) {
            _state->ThrowIfFailed();
        }
        if constexpr (!std::is_void_v<T>) {
            if (!_state) {
                throw TaskCancelled();
            }
            if constexpr (std::is_copy_constructible_v<T>) {
                return _state->value.value();
            } else {
                return std::move(_state->value.value());
            }
        }
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter;

    std::shared_ptr<Detail::ValueState<T>> _state;
};

template <typename T>
struct Task<T>::Awaiter {
    Task awaited;
    Detail::TaskState* waiter = nullptr;

    bool await_ready() const { return awaited.IsDone(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        waiter = &frame.promise().State();
        awaited._state->AddWaiter(*waiter, frame);
    }
    T await_resume() const {
        if (waiter) {
            waiter->ThrowIfCancelRequested();
        }
        return awaited.Value();
    }
};

/// Finishes a task by hand, for results that arrive by callback. Copies finish the same task; only the first outcome
/// counts, and it resumes the waiters inside the call. If the last copy goes without one, they are cancelled.
template <typename T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->state); }

    template <typename... Value>
    void SetResult(Value&&... value) const {
        const auto state = _shared->state;
        if (!state->IsDone()) {
            if constexpr (!std::is_void_v<T>) {
                state->value.emplace(std::forward<Value>(value)...);
            }
            state->Finish();
        }
    }

    void SetError(std::exception_ptr error) const {
        const auto state = _shared->state;
        if (!state->IsDone()) {
            state->SetError(std::move(error));
            state->Finish();
        }
    }

private:
    struct Shared {
        std::shared_ptr<Detail::ValueState<T>> state = std::make_shared<Detail::ValueState<T>>();
        ~Shared() { state->Stop(); }
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Waits until all are done, then throws the first error if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same, giving the results in order.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr firstError;
    for (const Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    co_return results;
}

/// A delayed or repeating call; `Stop()` ends it.
using Timer = Task<>;

/// Calls once after scaled seconds, unless `owner` has ended by then.
Timer CallAfter(LifeToken owner, float delay, std::function<void()> call);
/// Calls after `firstDelay` and then every `period` scaled seconds, at most once a frame, while `owner` lasts.
Timer CallEvery(LifeToken owner, float firstDelay, float period, std::function<void()> call);

} // namespace Fenwyr::Engine
