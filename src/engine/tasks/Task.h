#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Entity.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

/// What a chain of awaiting tasks shares: the owner whose death ends it.
struct TaskContext {
    Handle owner;
    bool hasOwner = false;
    bool finished = false;
    std::shared_ptr<TaskContext> parent;  ///< The context of the task awaiting this one.
    std::coroutine_handle<> root;         ///< Set when the scheduler owns the outermost frame.
    std::string label;
    bool OwnerAlive() const;
    /// The nearest owner up the chain, if it still lives: the object an error is reported against.
    const Entity* Owner() const;
};

struct PromiseBase {
    std::shared_ptr<TaskContext> context = std::make_shared<TaskContext>();
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;  ///< Nobody awaits it: the scheduler destroys it when done.

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    ~PromiseBase() { context->finished = true; }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};

/// Called when a detached task finishes: reports its error and frees its frame.
void FinishDetached(std::coroutine_handle<> handle, PromiseBase& promise);
/// True while the scheduler tears down a cancelled chain: inner frames die with it.
bool CancellingTasks();

template <class P>
std::coroutine_handle<> PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<P> handle) noexcept {
    auto& promise = handle.promise();
    promise.context->finished = true;
    if (promise.continuation) return promise.continuation;
    if (promise.detached) FinishDetached(handle, promise);
    return std::noop_coroutine();
}

}  // namespace Detail

/// A coroutine on the main thread. It runs at once up to its first wait. A task that is not
/// awaited keeps running on its own (fire and forget); one run by a component ends quietly when
/// that component is destroyed. An exception that escapes an unawaited task reaches the log.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle_ = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle_ handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsDone() const { return !_handle || _handle.done(); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a task waits for it and returns its value (or rethrows its exception).
    bool await_ready() const noexcept { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        _handle.promise().continuation = awaiting;
        _handle.promise().context->parent = awaiting.promise().context;
    }
    T await_resume() {
        auto& promise = _handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        // A task that ended without an exception has returned its value.
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

    /// Gives the frame away: the scheduler owns it from now on (see Tasks::Adopt).
    Handle_ Detach() { return std::exchange(_handle, {}); }

private:
    void Release();
    Handle_ _handle;
};

/// The scheduler of waiting tasks, resumed once a frame by the world.
class Tasks {
public:
    /// Lets the scheduler own a task; with an owner, the task ends when the owner is destroyed.
    template <class T>
    static void Adopt(Task<T> task, const Entity* owner = nullptr);
    /// Resumes the tasks whose wait is over (called once a frame by the world).
    static void ResumeWaiting();
    /// Drops every waiting task (shutdown and tests).
    static void Clear();
    static size_t WaitingCount();

    /// Queues a suspended coroutine to resume when `ready` says so.
    static void Wait(std::coroutine_handle<> handle, std::shared_ptr<Detail::TaskContext> context,
                     std::function<bool()> ready);
    static void OwnRoot(std::coroutine_handle<> handle, Detail::PromiseBase& promise, const Entity* owner);
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

/// Awaits a condition tested once a frame.
struct FrameWait {
    std::function<bool()> ready;
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        Tasks::Wait(handle, handle.promise().context, std::move(ready));
    }
    void await_resume() const {}
};
}  // namespace Detail

template <class T>
void Task<T>::Release() {
    if (!_handle) return;
    if (_handle.done()) {
        if (!_handle.promise().continuation && _handle.promise().error) {
            // Nobody awaited it: the error would be lost otherwise.
            auto handle = std::exchange(_handle, {});
            Detail::FinishDetached(handle, handle.promise());
            return;
        }
        _handle.destroy();
    } else if (Detail::CancellingTasks()) {
        _handle.destroy();
    } else {
        // Still waiting and nobody holds it: it goes on as a fire-and-forget task.
        auto& promise = _handle.promise();
        Tasks::OwnRoot(_handle, promise, nullptr);
    }
    _handle = {};
}

template <class T>
void Tasks::Adopt(Task<T> task, const Entity* owner) {
    if (!task.Valid()) return;
    auto handle = task.Detach();
    if (handle.done()) {
        Detail::FinishDetached(handle, handle.promise());
        return;
    }
    OwnRoot(handle, handle.promise(), owner);
}

/// Waits until the next frame.
inline Detail::FrameWait NextFrame() {
    return {[] { return true; }};
}
/// Waits for seconds of scaled time.
Detail::FrameWait WaitSeconds(float seconds);
/// Waits for seconds of real time, untouched by the time scale.
Detail::FrameWait WaitRealSeconds(float seconds);
/// Waits until the condition holds, testing it once a frame.
inline Detail::FrameWait WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace Engine
