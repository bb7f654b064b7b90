/*
 * Suspends coroutines and wakes them when their wait is over. A wait on a goal enters the shared
 * sleeper list through Wait::Begin, a wait on another task through AddWaiter, which also registers
 * it with that task. ResumeDue goes through the list for one wait point, and TaskState::Finish
 * resumes a finished task's waiters directly. Goals compare against the game time, so time must
 * advance between rounds for frame and time waits to end. A task that is orphaned has its frame
 * destroyed instead of being resumed.
 */
#include "engine/base/tasks/task.hpp"

#include "engine/base/guarded.hpp"
#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Detail::TaskState;

// Keeps float rounding from making a wait of whole frames last one frame more.
constexpr double kTimeTolerance = 1e-5;

/// A suspended task and what it waits for: a goal, which lives in the task's frame, or another task.
struct Sleeper {
    TaskState::Suspension suspension;
    // Set by Wait::Begin and null in sleepers from AddWaiter. It points into the suspended frame,
    // so WakeWhere rules out stale sleepers before its predicate can follow it.
    const Wait::Goal* goal = nullptr;
    CancelToken token;
    std::shared_ptr<TaskState> awaited;
};

/// In the order in which the waits began. Never destroyed, because tasks may still wait while the process exits.
std::vector<Sleeper>& Sleepers() {
    static auto* sleepers = new std::vector<Sleeper>;
    return *sleepers;
}

bool IsReached(const Wait::Goal& goal) {
    if (Time::FrameNumber() < goal.frame || Time::PreciseScaledTime() < goal.scaledTime ||
        Time::PreciseUnscaledTime() < goal.unscaledTime) {
        return false;
    }
    // Stays true when there is no condition, and also when the guarded call ends without assigning
    // a result.
    bool holds = true;
    if (goal.condition) {
        Guarded("Task", [&] { holds = goal.condition(); });
    }
    return holds;
}

bool IsDue(const Sleeper& sleeper, WaitPoint point) {
    const TaskState& task = *sleeper.suspension.task;
    // Checked before the wait point, so an ended or cancelled task wakes in whichever round comes
    // first.
    if (task.IsOrphaned() || task.IsCancelRequested() || sleeper.token.IsCancelled()) {
        return true;
    }
    if (sleeper.awaited) {
        // A normal finish is delivered by TaskState::Finish. This covers an awaited task that will
        // never get there because it was orphaned.
        return sleeper.awaited->IsOrphaned();
    }
    return sleeper.goal->point == point && IsReached(*sleeper.goal);
}

/// Wakes the chosen sleepers. Waits that begin meanwhile are left for the next round.
template <typename Predicate>
void WakeWhere(Predicate isChosen) {
    static int s_depth = 0;
    std::vector<Sleeper>& sleepers = Sleepers();
    const std::size_t count = sleepers.size();
    ++s_depth;
    for (std::size_t index = 0; index < count; ++index) {
        if (sleepers[index].suspension.IsStale() || !isChosen(sleepers[index])) {
            continue;
        }
        // Copied out because resuming can begin new waits, which may reallocate the list and leave
        // a reference into it dangling. The copy also keeps the task alive during the call.
        const std::shared_ptr<TaskState> task = sleepers[index].suspension.task;
        if (sleepers[index].awaited) {
            // The awaited task has no result to give, so the waiter's await_resume must throw
            // TaskCancelled instead of reading one.
            task->RequestCancel();
        }
        task->Resume();
    }
    if (--s_depth == 0) {
        std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.suspension.IsStale(); });
    }
}

Wait::Goal InLaterFrame(int frames = 1) {
    return {.frame = Time::FrameNumber() + std::max(frames, 1)};
}

// Five frames of 0.02f add up to about 0.099999998, just short of 0.1f at about 0.100000001, so
// without the tolerance a wait of 0.1 would take a sixth frame. Zero, negative and NaN spans give
// 0, and the frame number in the goal decides.
double SpanOf(float seconds) {
    return seconds > 0 ? seconds - kTimeTolerance : 0;
}

} // namespace

namespace Detail {

TaskState::~TaskState() {
    if (!_error || _isErrorSeen) {
        return;
    }
    try {
        std::rethrow_exception(_error);
    } catch (const TaskCancelled&) {
        return;
    } catch (const std::exception& error) {
        Log::Exception("Task", error);
    }
}

TaskState::Suspension TaskState::Suspend(std::coroutine_handle<> frame) {
    _frame = frame;
    return {shared_from_this(), ++_serial};
}

// Suspends once and puts the same suspension in both lists: _waiters for the finish, Sleepers for
// cancelling and orphans. Whichever list resumes it first, the other finds it stale.
void TaskState::AddWaiter(TaskState& waiter, std::coroutine_handle<> frame) {
    _waiters.push_back(waiter.Suspend(frame));
    Sleepers().push_back({.suspension = _waiters.back(), .awaited = shared_from_this()});
}

void TaskState::Resume() {
    // Cleared before resuming, because the coroutine may suspend again inside resume() and store
    // its new frame here.
    const std::coroutine_handle<> frame = std::exchange(_frame, nullptr);
    if (!IsOrphaned()) {
        frame.resume();
        return;
    }
    frame.destroy();
    // Set before Finish, which resumes the waiters within the call; they get this error from
    // ThrowIfFailed. Marking it as seen keeps the destructor from reporting it.
    _error = std::make_exception_ptr(TaskCancelled());
    _isErrorSeen = true;
    Finish();
}

void TaskState::Finish() {
    _isDone = true;
    for (const Suspension& waiter : std::exchange(_waiters, {})) {
        if (!waiter.IsStale()) {
            waiter.task->Resume();
        }
    }
}

void TaskState::ThrowIfCancelRequested() {
    // Using up the request makes one cancel throw once, so a task that catches it can still await
    // during its cleanup.
    if (std::exchange(_isCancelRequested, false)) {
        throw TaskCancelled();
    }
}

void TaskState::ThrowIfFailed() {
    if (_error) {
        _isErrorSeen = true;
        std::rethrow_exception(_error);
    }
}

} // namespace Detail

void CancelToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw TaskCancelled();
    }
}

Wait Wait::InFixedStep() && {
    _goal.point = WaitPoint::FixedStep;
    return std::move(*this);
}

void Wait::await_resume() const {
    if (_task) {
        _task->ThrowIfCancelRequested();
    }
    _token.ThrowIfCancelled();
}

void Wait::Begin(Detail::TaskState& task, std::coroutine_handle<> frame) {
    _task = &task;
    // The sleeper keeps the address of this Wait's goal, so the Wait must stay in place until the
    // task resumes.
    Sleepers().push_back({.suspension = task.Suspend(frame), .goal = &_goal, .token = _token});
}

Wait NextFrame(CancelToken token) {
    return {InLaterFrame(), std::move(token)};
}
Wait Frames(int count, CancelToken token) {
    return {InLaterFrame(count), std::move(token)};
}

// Both the later frame and the scaled time must be reached, so a wait of 0 seconds still lasts
// until the next frame.
Wait Seconds(float seconds, CancelToken token) {
    Wait::Goal goal = InLaterFrame();
    goal.scaledTime = Time::PreciseScaledTime() + SpanOf(seconds);
    return {std::move(goal), std::move(token)};
}

Wait Milliseconds(int milliseconds, CancelToken token) {
    return Seconds(static_cast<float>(milliseconds) / 1000, std::move(token));
}

Wait RealSeconds(float seconds, CancelToken token) {
    Wait::Goal goal = InLaterFrame();
    goal.unscaledTime = Time::PreciseUnscaledTime() + SpanOf(seconds);
    return {std::move(goal), std::move(token)};
}

Wait Until(std::function<bool()> condition, CancelToken token) {
    return {{.condition = std::move(condition)}, std::move(token)};
}

namespace Waits {

void ResumeDue(WaitPoint point) {
    WakeWhere([point](const Sleeper& sleeper) { return IsDue(sleeper, point); });
}

void EndOrphans() {
    WakeWhere([](const Sleeper& sleeper) { return sleeper.suspension.task->IsOrphaned(); });
}

void EndAll() {
    // Repeats because ending a task resumes its waiters and runs destructors, which can begin
    // waits that the current round leaves alone.
    while (!Sleepers().empty()) {
        for (const Sleeper& sleeper : Sleepers()) {
            sleeper.suspension.task->Stop();
        }
        EndOrphans();
    }
}

} // namespace Waits

// The tasks are already running, so awaiting them in turn takes as long as the slowest, not the
// sum. Later errors are dropped, but awaiting them marks them as seen.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

// The body never uses the owner: the promise's constructor takes it from the first parameter and
// ties the task to it.
Timer CallAfter(LifeToken owner, float delay, std::function<void()> call) {
    co_await Seconds(delay);
    Guarded("Timer", call);
}

Timer CallEvery(LifeToken owner, float firstDelay, float period, std::function<void()> call) {
    double due = Time::PreciseScaledTime() + firstDelay;
    while (true) {
        co_await Seconds(static_cast<float>(due - Time::PreciseScaledTime()));
        Guarded("Timer", call);
        // Counting from the due time avoids drift: due at 1.0 with a period of 0.5 but woken at
        // 1.01, the next call is due at 1.5. After a long gap, say at 3.2, missed calls are
        // skipped and the next comes in the following frame.
        due = std::max(due + period, Time::PreciseScaledTime());
    }
}

} // namespace Fenwyr::Engine
