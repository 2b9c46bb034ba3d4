#include "engine/async/Task.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"

namespace engine::detail {

bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {  // only classifying: the caller keeps and reports the exception
        return false;
    }
}

PromiseBase::PromiseBase() noexcept {
    // Tracked so that the scheduler can destroy frames still suspended when the engine shuts down.
    // Tasks made on other threads are not (they are not allowed to suspend there).
    TaskScheduler* scheduler = TaskScheduler::TryCurrent();
    if (scheduler && scheduler->IsMainThread()) scheduler->Track(*this);
}

PromiseBase::~PromiseBase() {
    if (_scheduler) _scheduler->Untrack(*this);
}

void PromiseBase::unhandled_exception() noexcept {
    _exception = std::current_exception();
    _status = IsCancellation(_exception) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void PromiseBase::RethrowIfFailed() {
    if (_exception) std::rethrow_exception(_exception);
}

std::coroutine_handle<> PromiseBase::Finish() noexcept {
    if (_scheduler) _scheduler->Untrack(*this);
    std::coroutine_handle<> next = _continuation ? _continuation : std::noop_coroutine();
    _continuation = {};
    if (--_refs == 0) Destroy();
    return next;
}

void PromiseBase::ReleaseHandle() noexcept {
    if (--_refs == 0) Destroy();
}

void PromiseBase::Destroy() noexcept {
    if (_status == TaskStatus::Faulted && !_observed && !_aborted) {
        // Nobody awaited this task and nobody can any more: the failure would be lost.
        Log::Exception(_exception);
    }
    _self.destroy();
}

}  // namespace engine::detail

namespace engine {

Task<void> CompletedTask() {
    co_return;
}

}  // namespace engine
