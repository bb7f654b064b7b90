#pragma once

#include "engine/base/tasks/task_state.hpp"

#include <functional>

namespace Fenwyr::Engine {

/// Lets a wait be cancelled from outside. A default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;
    explicit CancelToken(LifeToken token) : _token(std::move(token)) {}

    bool IsCancelled() const { return _token.HasEnded(); }
    void ThrowIfCancelled() const;

private:
    LifeToken _token;
};

/// Cancels the tokens that it has given: when told to, or when it is destroyed. Later tokens are fresh.
class CancelSource {
public:
    CancelToken Token() const { return CancelToken(_lifetime.Watch()); }
    void Cancel() { _lifetime.Restart(); }

private:
    Lifetime _lifetime;
};

/// The points of the frame at which waits end.
enum class WaitPoint : std::uint8_t { AfterUpdates, FixedStep };

/// Something to `co_await`; the functions below make them. A cancelled wait throws `TaskCancelled` at the next wait
/// point, never inside the call that cancels it.
class [[nodiscard]] Wait {
public:
    /// When the wait is over: all of these must hold.
    struct Goal {
        std::int64_t frame = 0;
        double scaledTime = 0;
        double unscaledTime = 0;
        std::function<bool()> condition;
        WaitPoint point = WaitPoint::AfterUpdates;
    };

    Wait(Goal goal, CancelToken token) : _goal(std::move(goal)), _token(std::move(token)) {}

    /// Ends the wait inside a fixed step instead of after the updates.
    Wait InFixedStep() &&;

    bool await_ready() const { return _token.IsCancelled(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Begin(frame.promise().State(), frame);
    }
    void await_resume() const;

private:
    void Begin(Detail::TaskState& task, std::coroutine_handle<> frame);

    Goal _goal;
    CancelToken _token;
    Detail::TaskState* _task = nullptr;
};

Wait NextFrame(CancelToken token = {});
Wait Frames(int count, CancelToken token = {});

/// Timed waits end in a later frame, even for zero, negative and not-a-number spans. These two follow the time scale.
Wait Seconds(float seconds, CancelToken token = {});
Wait Milliseconds(int milliseconds, CancelToken token = {});
Wait RealSeconds(float seconds, CancelToken token = {});

/// Asks once a frame, and only while the waiting task's owner lives.
Wait Until(std::function<bool()> condition, CancelToken token = {});

/// The scheduler's side, for the frame loop.
namespace Waits {

void ResumeDue(WaitPoint point);
/// Ends the tasks whose owners are gone, while the owners' memory is still there for the tasks' destructors.
void EndOrphans();
void EndAll();

} // namespace Waits
} // namespace Fenwyr::Engine
