#include "engine/di/Container.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/IDisposable.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/detail/Failure.h"

namespace engine {
namespace detail {

// What is being made or injected right now, innermost last: names the requester in errors and finds
// cycles. One per thread; resolution happens on the main thread.
struct ResolutionStep {
    const Registration* registration;
    std::string_view name;
};
thread_local std::vector<ResolutionStep> t_resolutionPath;

InjectionFrame::InjectionFrame(std::string_view requester) {
    t_resolutionPath.push_back({nullptr, requester});
}
InjectionFrame::~InjectionFrame() {
    t_resolutionPath.pop_back();
}

namespace {

// Runs one asynchronous start on its own; its failure is logged under the class's name.
Task<void> RunAsyncStart(IAsyncStartEntry& entry, CancellationToken token, std::string_view typeName) {
    try {
        co_await entry.StartAsync(token);
    } catch (const OperationCanceledException&) {
        // The scope went away first: nothing to report.
    } catch (...) {
        LogCurrentException(std::string(typeName) + ".StartAsync");
    }
}

class MakingStep {
public:
    explicit MakingStep(const Registration& r) { t_resolutionPath.push_back({&r, r.typeName}); }
    ~MakingStep() { t_resolutionPath.pop_back(); }
    MakingStep(const MakingStep&) = delete;
    MakingStep& operator=(const MakingStep&) = delete;
};

std::string PathText(std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < t_resolutionPath.size(); ++i) {
        if (!text.empty()) text += " -> ";
        text += t_resolutionPath[i].name;
    }
    return text;
}

}  // namespace

void LogCurrentException(std::string_view context) {
    std::string message(context);
    try {
        throw;
    } catch (const std::exception& e) {
        message += " threw: ";
        message += e.what();
    } catch (...) {
        message += " threw an unknown exception";
    }
    Log::Write(LogType::Exception, message);
}

}  // namespace detail

Container::Container(Container* parent) : _parent(parent) {
    if (_parent) {
        if (_parent->IsDisposed())
            throw ObjectDisposedException("Cannot build a child of a disposed container");
        _parent->_children.push_back(this);
    }
}

Container::~Container() {
    Dispose();
}

std::unique_ptr<Container> Container::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
    ThrowIfDisposed("a child scope");
    ContainerBuilder builder(this);
    if (configure) configure(builder);
    return builder.Build();
}

void Container::Adopt(std::vector<std::unique_ptr<detail::Registration>> registrations,
                      std::vector<std::function<void(Container&)>> buildCallbacks) {
    _registrations = std::move(registrations);
    _buildCallbacks = std::move(buildCallbacks);
    for (auto& r : _registrations) {
        r->owner = this;
        if (!r->exposureChosen) r->Expose(r->type, r->selfCast);
        for (const detail::Exposure& e : r->exposures) _byType[e.type].push_back(r.get());
    }
    // Instances count as made when the scope takes them.
    for (auto& r : _registrations) {
        if (!r->make) Track(*r, r->instance.object, r->instance.destroy);
    }
}

void Container::RunBuild() {
    struct EntryObject {
        detail::Registration* registration;
        void* object;
    };
    try {
        for (auto& r : _registrations) {
            if (r->eager) Obtain(*r);
        }
        std::vector<EntryObject> entries;
        for (auto& r : _registrations) {
            if (!r->entryPoint) continue;
            bool calls = false;
            for (std::size_t k = 0; k < detail::kEntryKinds; ++k) {
                calls = calls || (k != static_cast<std::size_t>(detail::EntryKind::Dispose) && r->entries[k]);
            }
            if (!calls) continue;
            entries.push_back({r.get(), Obtain(*r)});
        }
        auto each = [&entries](detail::EntryKind kind, auto call) {
            for (const EntryObject& e : entries) {
                if (detail::Caster cast = e.registration->Entry(kind)) call(cast(e.object));
            }
        };
        each(detail::EntryKind::Initialize, [](void* p) { static_cast<IInitializeEntry*>(p)->Initialize(); });
        each(detail::EntryKind::PostInitialize,
             [](void* p) { static_cast<IPostInitializeEntry*>(p)->PostInitialize(); });
        auto callbacks = std::move(_buildCallbacks);
        _buildCallbacks.clear();
        for (auto& callback : callbacks) callback(*this);
        each(detail::EntryKind::Start, [](void* p) { static_cast<IStartEntry*>(p)->Start(); });
        for (const EntryObject& e : entries) {
            if (detail::Caster cast = e.registration->Entry(detail::EntryKind::AsyncStart)) {
                detail::RunAsyncStart(*static_cast<IAsyncStartEntry*>(cast(e.object)), Token(),
                                      e.registration->typeName)
                    .Forget();
            }
        }

        std::vector<ContainerSystem::Entry<ITickEntry>> ticks;
        std::vector<ContainerSystem::Entry<ILateTickEntry>> lateTicks;
        std::vector<ContainerSystem::Entry<IFixedTickEntry>> fixedTicks;
        for (const EntryObject& e : entries) {
            const detail::Registration& r = *e.registration;
            const detail::AliveCheck alive = r.aliveCheck ? r.aliveCheck(e.object) : detail::AliveCheck();
            if (auto cast = r.Entry(detail::EntryKind::Tick)) {
                ticks.push_back({this, static_cast<ITickEntry*>(cast(e.object)), r.typeName, alive});
            }
            if (auto cast = r.Entry(detail::EntryKind::LateTick)) {
                lateTicks.push_back({this, static_cast<ILateTickEntry*>(cast(e.object)), r.typeName, alive});
            }
            if (auto cast = r.Entry(detail::EntryKind::FixedTick)) {
                fixedTicks.push_back(
                    {this, static_cast<IFixedTickEntry*>(cast(e.object)), r.typeName, alive});
            }
        }
        if (!ticks.empty() || !lateTicks.empty() || !fixedTicks.empty()) {
            _system = ContainerSystem::TryCurrent();
            if (_system) {
                _system->Add(*this, std::move(ticks), std::move(lateTicks), std::move(fixedTicks));
            } else {
                Log::Warning(
                    "A scope with tick entry points was built without a ContainerSystem; they will not tick");
            }
        }
        _state = State::Built;
    } catch (...) {
        Dispose();
        throw;
    }
}

void* Container::ResolveType(TypeId type, std::string_view typeName, bool required) {
    if (auto hit = _resolved.find(type); hit != _resolved.end()) return hit->second;
    ThrowIfDisposed(typeName);
    detail::Registration* r = FindLast(type);
    if (r == nullptr) {
        if (!required) return nullptr;
        std::string message =
            "No registration of " + std::string(typeName) + " in this scope or its parents (";
        if (detail::t_resolutionPath.empty()) {
            message += "resolved directly)";
        } else {
            message += "requested by " + std::string(detail::t_resolutionPath.back().name);
            if (detail::t_resolutionPath.size() > 1) message += "; resolution path " + detail::PathText(0);
            message += ")";
        }
        throw ResolutionException(message);
    }
    void* typed = r->CastFor(type)(Obtain(*r));
    if (r->lifespan != Lifespan::Transient) _resolved.emplace(type, typed);
    return typed;
}

std::vector<void*> Container::ResolveAllOfType(TypeId type) {
    ThrowIfDisposed("a list");
    std::vector<Container*> chain;
    for (Container* s = this; s != nullptr; s = s->_parent) chain.push_back(s);
    std::vector<void*> all;
    for (auto scope = chain.rbegin(); scope != chain.rend(); ++scope) {
        auto found = (*scope)->_byType.find(type);
        if (found == (*scope)->_byType.end()) continue;
        // Copied: making an object may not change a built scope's table, but stay safe against it.
        const std::vector<detail::Registration*> registrations = found->second;
        for (detail::Registration* r : registrations) all.push_back(r->CastFor(type)(Obtain(*r)));
    }
    return all;
}

detail::Registration* Container::FindLast(TypeId type) const {
    for (const Container* s = this; s != nullptr; s = s->_parent) {
        auto found = s->_byType.find(type);
        if (found != s->_byType.end() && !found->second.empty()) return found->second.back();
    }
    return nullptr;
}

void* Container::Obtain(detail::Registration& r) {
    switch (r.lifespan) {
        case Lifespan::Singleton:
            return r.owner->GetOrMake(r);
        case Lifespan::Scoped:
            return GetOrMake(r);
        case Lifespan::Transient:
            return Make(r);
    }
    return nullptr;
}

void* Container::GetOrMake(detail::Registration& r) {
    if (auto found = _instances.find(&r); found != _instances.end()) return found->second;
    ThrowIfDisposed(r.typeName);
    void* object = Make(r);
    _instances.emplace(&r, object);
    return object;
}

void* Container::Make(detail::Registration& r) {
    if (!r.make) return r.instance.object;
    for (std::size_t i = 0; i < detail::t_resolutionPath.size(); ++i) {
        if (detail::t_resolutionPath[i].registration == &r) {
            throw ResolutionException("Circular dependency: " + detail::PathText(i) + " -> " +
                                      std::string(r.typeName));
        }
    }
    detail::MakingStep step(r);
    const detail::Made made = r.make(*this);
    Track(r, made.object, made.destroy);
    if (r.afterMake) r.afterMake(made.object, *this);
    return made.object;
}

void Container::Track(const detail::Registration& r, void* object, void (*destroy)(void*)) {
    IDisposable* disposable = nullptr;
    if (detail::Caster cast = r.Entry(detail::EntryKind::Dispose))
        disposable = static_cast<IDisposable*>(cast(object));
    // A scope disposes what it owns, and the objects it does not own only when they are entry points.
    if (destroy == nullptr && r.release == nullptr && !(r.entryPoint && disposable != nullptr)) return;
    Record record{object, disposable, destroy, r.typeName, {}, r.release};
    if (r.aliveCheck) record.alive = r.aliveCheck(object);
    _records.push_back(std::move(record));
}

void Container::ThrowIfDisposed(std::string_view typeName) const {
    if (IsDisposed()) {
        throw ObjectDisposedException("Cannot resolve " + std::string(typeName) +
                                      ": the container has been disposed");
    }
}

void Container::DetachFromSystem() {
    if (_system) {
        _system->Remove(*this);
        _system = nullptr;
    }
}

void Container::Release(Record& record) {
    // An object destroyed before its scope (a scene component) is neither called nor released again.
    if (record.alive && !record.alive()) return;
    if (record.disposable) {
        try {
            record.disposable->Dispose();
        } catch (...) {
            detail::LogCurrentException(std::string(record.typeName) + ".Dispose");
        }
    }
    if (record.destroy) {
        try {
            record.destroy(record.object);
        } catch (...) {
            detail::LogCurrentException("The destructor of " + std::string(record.typeName));
        }
    }
    if (record.release) {
        try {
            record.release(record.object);
        } catch (...) {
            detail::LogCurrentException("The release of " + std::string(record.typeName));
        }
    }
}

void Container::Dispose() {
    if (IsDisposed()) return;
    _state = State::Disposing;
    _resolved.clear();
    _cancellation.Cancel();
    const std::vector<Container*> children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Dispose();
    DetachFromSystem();
    for (auto record = _records.rbegin(); record != _records.rend(); ++record) Release(*record);
    _records.clear();
    _instances.clear();
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
    _state = State::Disposed;
}

}  // namespace engine
