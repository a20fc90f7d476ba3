/*
 * Polls suspended coroutines once per call of ResumeWaiting and resumes those whose condition
 * holds. Each has a context linked to its caller's, and the outermost context holds the root
 * handle of a frame that the scheduler owns. A chain ends by finishing through FinishDetached, or
 * by Cancel or Clear, which destroy it from the root. Whichever comes first empties the root
 * handle, so the frame is destroyed once.
 */
#include "engine/tasks/Task.h"

#include <algorithm>
#include <unordered_map>

#include "engine/host/Log.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct Waiting {
    std::coroutine_handle<> handle;
    std::shared_ptr<Detail::TaskContext> context;
    std::function<bool()> ready;
};

struct Scheduler {
    std::vector<Waiting> waiting;
    /// Outermost frames that nobody holds, by address.
    std::unordered_map<void*, std::shared_ptr<Detail::TaskContext>> roots;
    // True while frames are being destroyed by Cancel or Clear, for code that runs in their
    // destructors.
    bool cancelling = false;
};

Scheduler& State() {
    static Scheduler scheduler;
    return scheduler;
}

std::shared_ptr<Detail::TaskContext> Top(std::shared_ptr<Detail::TaskContext> context) {
    while (context->parent) context = context->parent;
    return context;
}

/// Destroys a whole chain from its outermost frame; inner frames go with the Task objects that
/// hold them.
void Cancel(const std::shared_ptr<Detail::TaskContext>& context) {
    auto top = Top(context);
    // An empty root means that the chain has already ended or that the scheduler does not own it.
    if (!top->root) return;
    auto& state = State();
    auto root = std::exchange(top->root, {});
    state.roots.erase(root.address());
    // The old value is put back afterwards, so a cancel nested in another leaves the flag set for
    // the outer one.
    bool was = std::exchange(state.cancelling, true);
    root.destroy();
    state.cancelling = was;
}

}  // namespace

// One lost owner anywhere up the chain ends the whole chain; a chain without owners counts as
// alive.
bool Detail::TaskContext::OwnerAlive() const {
    for (const TaskContext* c = this; c; c = c->parent.get())
        if (c->hasOwner && !Entity::Resolve(c->owner)) return false;
    return true;
}

const Entity* Detail::TaskContext::Owner() const {
    for (const TaskContext* c = this; c; c = c->parent.get())
        if (c->hasOwner) return Entity::Resolve(c->owner);
    return nullptr;
}

bool Detail::CancellingTasks() { return State().cancelling; }

void Detail::FinishDetached(std::coroutine_handle<> handle, PromiseBase& promise) {
    auto& state = State();
    state.roots.erase(handle.address());
    promise.context->root = {};
    if (promise.error) {
        const Entity* owner = promise.context->Owner();
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception(e.what(), owner);
        } catch (...) {
            Log::Exception("unknown exception in a task", owner);
        }
    }
    // Comes last, because the promise lives inside the frame and goes with it.
    handle.destroy();
}

void Tasks::OwnRoot(std::coroutine_handle<> handle, Detail::PromiseBase& promise, const Entity* owner) {
    promise.detached = true;
    promise.context->root = handle;
    if (owner) {
        promise.context->owner = owner->GetHandle();
        promise.context->hasOwner = true;
    }
    State().roots[handle.address()] = promise.context;
}

void Tasks::Wait(std::coroutine_handle<> handle, std::shared_ptr<Detail::TaskContext> context,
                 std::function<bool()> ready) {
    State().waiting.push_back({handle, std::move(context), std::move(ready)});
}

void Tasks::ResumeWaiting() {
    auto& state = State();
    if (state.waiting.empty()) return;
    // Taken out first, so a task that waits again while being resumed joins the new list and is
    // polled on the next call, not in this one.
    auto batch = std::move(state.waiting);
    state.waiting.clear();
    for (size_t i = 0; i < batch.size(); ++i) {
        auto& entry = batch[i];
        // Checked before the condition, which may refer to the owner.
        if (!entry.context->OwnerAlive()) {
            Cancel(entry.context);
            continue;
        }
        bool ready = false;
        try {
            ready = entry.ready();
        } catch (const std::exception& e) {
            Log::Exception(e.what(), entry.context->Owner());
            Cancel(entry.context);
            continue;
        }
        if (ready)
            entry.handle.resume();
        else
            state.waiting.push_back(std::move(entry));
    }
}

void Tasks::Clear() {
    auto& state = State();
    state.waiting.clear();
    // Moved out, so a Cancel reached from a destructor erases from the emptied map and does not
    // disturb this loop.
    auto roots = std::move(state.roots);
    state.roots.clear();
    for (auto& [address, context] : roots) {
        if (!context->root) continue;
        auto root = std::exchange(context->root, {});
        bool was = std::exchange(state.cancelling, true);
        root.destroy();
        state.cancelling = was;
    }
}

size_t Tasks::WaitingCount() { return State().waiting.size(); }

Detail::FrameWait WaitSeconds(float seconds) {
    // The deadline is fixed at the call: 0.5 s asked for at 2.0 ends at 2.5, less a sliver for
    // rounding in the summed frame times. At time scale 0 it does not come nearer.
    double until = Time::Now() + seconds;
    return {[until] { return Time::Now() >= until - 1e-9; }};
}

Detail::FrameWait WaitRealSeconds(float seconds) {
    // Counts 1/60 s per logic frame whatever the time scale, so it also ends while scaled time
    // stands still.
    double until = Time::UnscaledNow() + seconds;
    return {[until] { return Time::UnscaledNow() >= until - 1e-9; }};
}

}  // namespace Engine
