/*
 * Steps the running tweens once per frame from a frame-loop hook and answers calls by target.
 * Tweens made during the walk wait in a second list and are merged afterwards. Ended tweens, and
 * those taken over by a sequence, leave the running list in a sweep after the walk, so indices
 * stay valid while callbacks run. The lookups read both lists and pass over ended or nested
 * tweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
namespace {
TweenSystem* g_tweens = nullptr;
constexpr std::size_t kPrefetchDistance = 4;
constexpr std::size_t kPrefetchedChildren = 4;
std::atomic<TweenLogLevel> g_logLevel{TweenLogLevel::Warnings};
}  // namespace

TweenSystem::TweenSystem(FrameLoop& loop) : _loop(loop) {
    _hook = _loop.AddHook(FrameStage::Tweens, HookOrder::Tweens, [this] { Update(); });
    // Systems form a chain: the one created before is remembered and becomes current again when
    // this one goes.
    _previous = g_tweens;
    g_tweens = this;
}

TweenSystem::~TweenSystem() {
    _loop.RemoveHook(_hook);
    for (auto* list : {&_tweens, &_added}) {
        for (auto& core : *list) {
            // Cleared without KillInner, so no onKill runs; handles that outlive the system then
            // answer "not active".
            core->active = false;
            core->Release();
        }
    }
    if (g_tweens == this) g_tweens = _previous;
}

TweenSystem& TweenSystem::Current() {
    ENGINE_ASSERT(g_tweens != nullptr, "no tween system exists");
    return *g_tweens;
}

TweenSystem* TweenSystem::TryCurrent() {
    return g_tweens;
}

void TweenSystem::SetLogLevel(TweenLogLevel level) {
    g_logLevel = level;
}

TweenLogLevel TweenSystem::LogLevel() {
    return g_logLevel;
}

void TweenSystem::LogMessage(TweenLogLevel level, std::string_view message) {
    // The enum order is the filter: at Warnings a Verbose message (0 < 1) is dropped, at
    // ErrorsOnly both lower levels are.
    if (level < g_logLevel.load()) return;
    if (level == TweenLogLevel::Verbose) {
        Log::Info(message);
    } else {
        Log::Warning(message);
    }
}

// The walk rereads the list's size, so a tween pushed straight into _tweens by a callback would
// still be stepped in the same walk.
void TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
    (_updating ? _added : _tweens).push_back(std::move(core));
}

void TweenSystem::Update() {
    const FrameTime& time = _loop.Time();
    _updating = true;
    // Index loop: callbacks may make tweens (they wait in _added) but never remove any from the list.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // The tweens lie scattered in memory: the state of one a few places on is asked for now, so
        // that it has arrived when its turn comes.
        // What a step reads beyond that state lies elsewhere again (the driver, a sequence's list and
        // its children), each found only through the one before: asked for in stages on the way.
        const std::size_t count = _tweens.size();
        // The stages build on each other: tween 10 has its state requested at i = 6, its driver
        // and item array at i = 8 and its first children at i = 9.
        if (i + kPrefetchDistance < count) {
            const detail::TweenCore* ahead = _tweens[i + kPrefetchDistance].get();
            __builtin_prefetch(&ahead->active);
            __builtin_prefetch(&ahead->items);
        }
        if (i + 2 < count) {
            const detail::TweenCore& near = *_tweens[i + 2];
            if (near.driver) __builtin_prefetch(near.driver.get());
            if (!near.items.empty()) __builtin_prefetch(near.items.data());
        }
        if (i + 1 < count) {
            const detail::TweenCore& next = *_tweens[i + 1];
            const std::size_t children = std::min<std::size_t>(next.items.size(), kPrefetchedChildren);
            for (std::size_t c = 0; c < children; ++c) {
                if (const detail::TweenCore* child = next.items[c].tween.get()) {
                    __builtin_prefetch(&child->active);
                    __builtin_prefetch(&child->items);
                }
            }
        }
        detail::TweenCore& core = *_tweens[i];
        // A callback earlier in this walk may have ended this tween or put it into a sequence;
        // stepping a nested one here as well would advance it twice.
        if (!core.active || core.parent) continue;
        core.CheckLink();
        // Asked again because the link check may just have killed or paused it.
        if (!core.active || !core.playing) continue;
        // A tween made in frame 100 gets 0 seconds if walked in frame 100, so it starts without
        // skipping ahead by a delta from before it existed; from frame 101 it gets the full delta.
        const double seconds = core.createdFrame == time.frameCount
                                   ? 0.0
                                   : (core.unscaled ? time.unscaledDeltaTime : time.deltaTime);
        core.Update(seconds);
    }
    _updating = false;
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& core) {
        // Dropped without Release: the sequence still needs its driver and callbacks.
        if (core->parent) return true;  // its sequence runs it now
        if (core->active) return false;
        // Handles may keep the core alive, and a callback that captures its own tween's handle
        // would do so forever; Release breaks that cycle.
        core->Release();
        return true;
    });
    // Merged in order of creation; one that has already ended is removed by the next frame's
    // sweep.
    if (!_added.empty()) {
        _tweens.insert(_tweens.end(), _added.begin(), _added.end());
        _added.clear();
    }
}

template <class F>
int TweenSystem::ForTarget(const void* target, F&& action) {
    // Untagged tweens have a null target, so a null argument would otherwise match them.
    if (!target) return 0;
    // Over a copy: a callback run by the action may make or end tweens of this target.
    std::vector<std::shared_ptr<detail::TweenCore>> reached;
    for (auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            if (core->active && !core->parent && core->target == target) reached.push_back(core);
        }
    }
    // An earlier action may have ended a later entry; it still counts in the result, and the
    // core's own `active` check ignores the call.
    for (const auto& core : reached) action(*core);
    return static_cast<int>(reached.size());
}

int TweenSystem::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& core) { core.Kill(complete); });
}

int TweenSystem::Complete(const void* target, bool withCallbacks) {
    return ForTarget(target, [withCallbacks](detail::TweenCore& core) { core.Complete(withCallbacks); });
}

int TweenSystem::Pause(const void* target) {
    return ForTarget(target, [](detail::TweenCore& core) { core.Pause(); });
}

int TweenSystem::Play(const void* target) {
    return ForTarget(target, [](detail::TweenCore& core) { core.Play(); });
}

bool TweenSystem::IsTweening(const void* target) const {
    if (!target) return false;
    for (const auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            // Stricter than ForTarget: a completed tween kept with SetAutoKill(false) does not
            // count here, though Kill still reaches it.
            if (core->active && !core->parent && !core->complete && core->target == target) return true;
        }
    }
    return false;
}

int TweenSystem::KillAll(bool complete) {
    // Collected first because an onKill may add tweens to these lists; tweens made that way
    // survive the call.
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            if (core->active && !core->parent) all.push_back(core);
        }
    }
    for (const auto& core : all) core->Kill(complete);
    return static_cast<int>(all.size());
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            // Completed tweens that are kept alive count too.
            if (core->active && !core->parent) ++count;
        }
    }
    return count;
}

}  // namespace engine
