#pragma once

#include <cstddef>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

template <class T>
using ResultOrMonostate = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
ResultOrMonostate<T> TakeSettled(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        task.GetResult();
        return {};
    } else {
        return task.GetResult();
    }
}

// The first failure in argument order is rethrown by the combinator; the failures after it would be
// lost, so they are logged (cancellations are not).
void ReportFailures(std::exception_ptr* failures, std::size_t count, std::size_t rethrown) noexcept;

template <class T>
std::exception_ptr FailureOf(Task<T>& task) {
    if (task.IsCompletedSuccessfully()) return nullptr;
    try {
        task.GetResult();
    } catch (const std::exception&) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace detail

// Completes when every task has ended, with their results in argument order (std::monostate for a
// void task); Task<void> when all are void. When some fail, the first failure in argument order is
// rethrown after all have ended.
template <class... Ts>
requires(sizeof...(Ts) > 0) auto WhenAll(Task<Ts>... tasks) -> Task<
    std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<detail::ResultOrMonostate<Ts>...>>> {
    (co_await detail::SettleAwaiter<Ts>(tasks), ...);
    std::exception_ptr failures[] = {detail::FailureOf(tasks)...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
        if (failures[i]) {
            detail::ReportFailures(failures, sizeof...(Ts), i);
            std::rethrow_exception(failures[i]);
        }
    }
    if constexpr (!(std::is_void_v<Ts> && ...)) {
        co_return std::tuple<detail::ResultOrMonostate<Ts>...>{detail::TakeSettled(tasks)...};
    }
}

// Completes when every task of `tasks` has ended, with their results in order. An empty list
// completes at once. Failures as in the variadic form.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<detail::ResultOrMonostate<T>>>> WhenAll(
    std::vector<Task<T>> tasks) {
    for (Task<T>& task : tasks) co_await detail::SettleAwaiter<T>(task);
    std::vector<std::exception_ptr> failures;
    failures.reserve(tasks.size());
    for (Task<T>& task : tasks) failures.push_back(detail::FailureOf(task));
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (failures[i]) {
            detail::ReportFailures(failures.data(), failures.size(), i);
            std::rethrow_exception(failures[i]);
        }
    }
    if constexpr (!std::is_void_v<T>) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (Task<T>& task : tasks) results.push_back(task.GetResult());
        co_return results;
    }
}

}  // namespace engine
