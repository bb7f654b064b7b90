#pragma once

#include "engine/scene/component.hpp"

#include <future>

namespace Fenwyr {

/// Work that runs in the background, or that is deferred until it is waited for.
using JobHandle = std::future<void>;

/// Waits, at the end of each frame, for all jobs that were started during it.
class JobHandleCompleter final : public Engine::Component {
public:
    /// Raised at the end of every frame, after the jobs.
    static Engine::Event<> OnCompletedEvent;

    /// Made on first use; it outlives scene loads.
    static JobHandleCompleter& Singleton();

    void AddJobHandle(JobHandle jobHandle);

private:
    void LateUpdate() override;

    std::vector<JobHandle> _jobHandles;
};

} // namespace Fenwyr
