/*
 * Queues life-cycle events from any thread and hands them to subscribers later, when DeliverEvents
 * runs. The Raise methods only append to _queue under _queueMutex. The handler lists and _paused
 * have no lock, so subscribing, unsubscribing and delivering belong on one thread.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/File.h"

namespace engine {
namespace {

// Calls every handler of a snapshot; one that was removed meanwhile is skipped.
template <class Subscribers, class Call>
void DeliverToAll(const Subscribers& live, Call&& call) {
    // Iterating over a copy lets a handler subscribe or unsubscribe without invalidating the loop.
    // A handler added during delivery first hears the next event.
    const Subscribers snapshot = live;
    for (const auto& subscriber : snapshot) {
        // Looks in the live list again before each call, because an earlier handler may have
        // removed this one.
        const bool stillSubscribed =
            std::any_of(live.begin(), live.end(), [&](const auto& s) { return s.id == subscriber.id; });
        if (!stillSubscribed) continue;
        try {
            call(subscriber.handler);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {}

std::filesystem::path Application::DefaultPersistentDataPath(std::string_view applicationName) {
    // Relative paths in XDG_DATA_HOME are invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / applicationName;
    const char* home = std::getenv("HOME");
    // Without a usable HOME the user database supplies the folder, and /tmp is the last resort.
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / ".local" / "share" / applicationName;
}

Application::SubscriptionId Application::SubscribePause(std::function<void(bool)> handler) {
    // Both lists draw from one counter that starts at 1, so an id is unique across them and 0 is
    // never handed out.
    const SubscriptionId id = _nextId++;
    _pauseHandlers.push_back({id, std::move(handler)});
    return id;
}

void Application::UnsubscribePause(SubscriptionId id) {
    std::erase_if(_pauseHandlers, [id](const auto& s) { return s.id == id; });
}

Application::SubscriptionId Application::SubscribeLowMemory(std::function<void()> handler) {
    const SubscriptionId id = _nextId++;
    _lowMemoryHandlers.push_back({id, std::move(handler)});
    return id;
}

void Application::UnsubscribeLowMemory(SubscriptionId id) {
    std::erase_if(_lowMemoryHandlers, [id](const auto& s) { return s.id == id; });
}

void Application::RaisePause(bool paused) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back(paused ? EventKind::Pause : EventKind::Resume);
}

void Application::RaiseLowMemory() {
    std::lock_guard lock(_queueMutex);
    _queue.push_back(EventKind::LowMemory);
}

void Application::DeliverEvents() {
    std::vector<EventKind> events;
    {
        std::lock_guard lock(_queueMutex);
        // Taking the whole queue and releasing the lock before any handler runs lets handlers
        // raise events without deadlock; those wait for the next call.
        events.swap(_queue);
    }
    for (EventKind event : events) {
        if (event == EventKind::LowMemory) {
            Log::Warning("The system reports low memory");
            DeliverToAll(_lowMemoryHandlers, [](const auto& handler) { handler(); });
        } else {
            const bool paused = event == EventKind::Pause;
            // Set before the handlers run, so IsPaused already agrees with the value they receive.
            _paused = paused;
            DeliverToAll(_pauseHandlers, [paused](const auto& handler) { handler(paused); });
            // Comes after the handlers so that writes they started are covered, and holds back the
            // later events of this batch meanwhile.
            if (paused) File::WaitForAsyncOperations(PauseWriteWait);
        }
    }
}

}  // namespace engine
