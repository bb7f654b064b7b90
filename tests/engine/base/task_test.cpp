/*
 * Checks how coroutine tasks start, wait, fail and get cancelled, and how the clock follows
 * simulated time. Nothing here waits for real time: a test starts tasks, steps frames by hand and
 * looks at what has happened by then. A step lasts a sixtieth of a second, so half a second is 30
 * frames. The worker's tasks write their progress to a text that the test can still read once the
 * worker is gone.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/frame.hpp"
#include "support/environment.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using Testing::StepFrames;

// A negative answer throws only after the wait, so the error arises in a later frame and not in
// the call that starts the task.
Task<int> AnswerAfter(float seconds, int answer) {
    co_await Seconds(seconds);
    if (answer < 0) {
        throw std::runtime_error("no answer");
    }
    co_return answer;
}

struct Worker : Object {
    // Shared, so that a test can hold on to the text after the worker has been destroyed.
    std::shared_ptr<std::string> steps = std::make_shared<std::string>();

    Task<> Await(Task<int> task) {
        // The coroutine keeps its own reference, which lives as long as its frame. The reference
        // count thus shows whether the frame was freed.
        const auto log = steps;
        *log += "start ";
        try {
            *log += std::to_string(co_await task);
        } catch (const TaskCancelled&) {
            *log += "cancelled ";
        }
        // C++ allows no co_await inside a handler, so the wait stands after it. It shows that a
        // cancelled task can still wait while it cleans up.
        co_await NextFrame();
        *log += "end";
    }

    Task<int> Sleep(CancelToken token) {
        co_await Seconds(100, token);
        co_return 0;
    }
};

TEST(Task, StartsAtOnceAndGoesStraightThroughAFinishedOne) {
    // Even a wait of zero seconds lasts until the next frame.
    const Task<int> answer = AnswerAfter(0, 7);
    EXPECT_FALSE(answer.IsDone());
    StepFrames(1);
    Worker worker;
    // The awaited task is done, so the call runs on to NextFrame before it returns, and "7" is
    // there without a step.
    worker.Await(answer);
    EXPECT_EQ(*worker.steps, "start 7");
}

TEST(Task, ScaledWaitsFreezeWithTheTimeScaleAndRealOnesDoNot) {
    const Task<int> scaled = AnswerAfter(0.5f, 1);
    const Task<> real = []() -> Task<> { co_await RealSeconds(0.5f); }();
    Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_TRUE(real.IsDone());
    Time::SetTimeScale(1);
    // Had the 30 frozen frames counted, the scaled wait would be over by now. It needs 30 frames
    // of its own: 29 are too few, and one more ends it.
    StepFrames(29);
    EXPECT_FALSE(scaled.IsDone());
    StepFrames(1);
    EXPECT_TRUE(scaled.IsDone());
}

TEST(Task, NeverResumesAfterItsOwnerAndCancelsItsWaiters) {
    auto doomed = std::make_unique<Worker>();
    const auto doomedSteps = doomed->steps;
    TaskSource<int> source;
    doomed->Await(source.GetTask());
    Worker survivor;
    // This sleep belongs to doomed but is awaited by survivor, so the end of its owner must reach
    // a waiter that lives on.
    survivor.Await(doomed->Sleep({}));

    doomed.reset();
    // The result comes after the worker has died, and must not wake its coroutine.
    source.SetResult(1);
    StepFrames(3);
    EXPECT_EQ(*doomedSteps, "start ");
    EXPECT_EQ(doomedSteps.use_count(), 1) << "the frame must be freed";
    EXPECT_EQ(*survivor.steps, "start cancelled end");
}

TEST(Task, EveryWayOfCancellingWakesTheWaitAndLetsCleanUpWait) {
    Worker byToken, byHandle, byDroppedSource;
    CancelSource source;
    byToken.Await(byToken.Sleep(source.Token()));
    byHandle.Await(AnswerAfter(100, 1)).Cancel();
    // The source is a temporary that dies at the end of this statement, without ever having set a
    // result.
    byDroppedSource.Await(TaskSource<int>().GetTask());
    source.Cancel();
    // Cancelling doesn't run the waiter within the call; it wakes in a later frame.
    EXPECT_EQ(*byToken.steps, "start ");

    StepFrames(2);
    for (const Worker* worker : {&byToken, &byHandle, &byDroppedSource}) {
        EXPECT_EQ(*worker->steps, "start cancelled end");
    }
    // Once cancelled, the source hands out a fresh token, so it can be used again.
    EXPECT_FALSE(source.Token().IsCancelled());
}

TEST(Task, ErrorsReachTheWaiterOrElseTheLog) {
    const Testing::ExpectedErrors errors("no answer");
    AnswerAfter(0, -1);
    // The first task fails at once, but the second needs six frames. The whole is still open after
    // two frames and done after seven, so a failure doesn't cut the others short.
    const auto failing = WhenAll(std::vector{AnswerAfter(0, -1), AnswerAfter(0.1f, 2)});
    const auto sound = WhenAll(std::vector{AnswerAfter(0.1f, 1), AnswerAfter(0, 2)});
    StepFrames(2);
    EXPECT_FALSE(failing.IsDone());
    StepFrames(5);
    EXPECT_THROW(failing.Value(), std::runtime_error);
    EXPECT_EQ(sound.Value(), (std::vector{1, 2}));
    // Two tasks threw, but the log has one message: the error that reached a waiter through
    // WhenAll isn't logged as well.
    EXPECT_EQ(errors.Messages().size(), 1U);
}

TEST(Clock, SimulatedTimeMovesWithTheFramesAlone) {
    Clock::Simulate(Testing::kTestEpochMilliseconds);
    const Stopwatch stopwatch;
    const DateTime start = Clock::UtcNow();
    const float started = Time::ScaledTime();
    EXPECT_EQ(std::tuple(start.year, start.month, start.day, start.hour, start.weekday), std::tuple(2027, 1, 6, 12, 3));

    // Twelve hours from noon is exactly midnight, the first moment of the next day. Clock and
    // stopwatch take the whole step, while scaled time moves by less than a second.
    Frame::Step(12 * 3600);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 12 * 3600 * 1000);
    EXPECT_EQ(Clock::LocalNow().dayNumber, start.dayNumber + 1);
    EXPECT_LT(Time::ScaledTime() - started, 1) << "a stall is not caught up with";
}

} // namespace
} // namespace Fenwyr::Engine
