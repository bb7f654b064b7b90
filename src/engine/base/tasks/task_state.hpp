#pragma once

#include "engine/base/lifetime.hpp"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Fenwyr::Engine {

/// Thrown by a wait that was cancelled, or whose awaited task will never finish. A task may let it escape: it ends
/// quietly, and whoever awaits it is cancelled in turn.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

namespace Detail {

/// What a coroutine, its `Task` handles and the scheduler share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// One suspension of a task. It goes stale when the task is woken by something else.
    struct Suspension {
        std::shared_ptr<TaskState> task;
        std::uint32_t serial;

        bool IsStale() const { return !task->_frame || task->_serial != serial; }
    };

    /// Logs an error that nobody looked at.
    ~TaskState();

    void SetOwner(LifeToken owner) { _owner = std::move(owner); }
    void SetError(std::exception_ptr error) { _error = std::move(error); }

    bool IsDone() const { return _isDone; }
    /// Whether it must never be resumed again.
    bool IsOrphaned() const { return _isStopped || _owner.HasEnded(); }
    bool IsCancelRequested() const { return _isCancelRequested; }

    void RequestCancel() { _isCancelRequested = true; }
    void Stop() { _isStopped = true; }

    Suspension Suspend(std::coroutine_handle<> frame);
    /// Suspends `waiter` until this task is done.
    void AddWaiter(TaskState& waiter, std::coroutine_handle<> frame);
    /// Goes on with a suspended task or, if it is orphaned, ends it as cancelled.
    void Resume();
    /// Marks the task done and resumes its waiters.
    void Finish();

    void ThrowIfCancelRequested();
    void ThrowIfFailed();

private:
    /// Set only while suspended.
    std::coroutine_handle<> _frame;
    LifeToken _owner;
    std::exception_ptr _error;
    std::vector<Suspension> _waiters;
    std::uint32_t _serial = 0;
    bool _isDone = false;
    bool _isStopped = false;
    bool _isCancelRequested = false;
    bool _isErrorSeen = false;
};

template <typename T>
struct ValueState : TaskState {
    std::optional<T> value;
};

template <>
struct ValueState<void> : TaskState {};

} // namespace Detail
} // namespace Fenwyr::Engine
