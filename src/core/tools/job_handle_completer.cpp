/*
 * Collects background jobs on one shared component and waits for them in its late update, then
 * tells listeners that the frame's jobs are done.
 */
#include "core/tools/job_handle_completer.hpp"

#include "engine/base/guarded.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr {

Engine::Event<> JobHandleCompleter::OnCompletedEvent;

JobHandleCompleter& JobHandleCompleter::Singleton() {
    static Engine::Ref<JobHandleCompleter> s_singleton;
    if (!s_singleton) {
        Engine::Node& node = Engine::Node::Create("_JobHandleCompleter_Instance");
        Engine::Scenes::KeepAcrossLoads(node);
        s_singleton = node.AddComponent<JobHandleCompleter>();
    }
    return *s_singleton;
}

void JobHandleCompleter::AddJobHandle(JobHandle jobHandle) {
    _jobHandles.push_back(std::move(jobHandle));
}

void JobHandleCompleter::LateUpdate() {
    // The list is swapped out first, so a job added during the wait goes into a fresh list for the
    // next frame.
    for (JobHandle& job : std::exchange(_jobHandles, {})) {
        // get() rethrows what the job threw, so each job is guarded separately.
        Engine::Guarded("JobHandleCompleter", [&job] { job.get(); });
    }
    OnCompletedEvent.Raise();
}

} // namespace Fenwyr
