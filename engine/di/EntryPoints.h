#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Entry points: a registration exposed through its interfaces (AsInterfaces, RegisterEntryPoint) is
// made when its scope is built and called at the moments below for each of these it implements; one
// exposed only through As<...>() is not an entry point. A scope calls only its own registrations (not
// those inherited from its parents), each phase in registration order. Build runs, in order:
// Initialize, PostInitialize, the build callbacks, Start, StartAsync; an exception of the first four
// fails the build. Ticks run from the next run of their frame stage after the build; engine::IDisposable
// is called when the scope is disposed.

// Called at the end of the build, once every entry point of the scope exists.
class IInitializeEntry {
public:
    virtual ~IInitializeEntry() = default;
    virtual void Initialize() = 0;
};

// Called after every Initialize of the scope.
class IPostInitializeEntry {
public:
    virtual ~IPostInitializeEntry() = default;
    virtual void PostInitialize() = 0;
};

// Called after the build callbacks. An exception propagates out of the build.
class IStartEntry {
public:
    virtual ~IStartEntry() = default;
    virtual void Start() = 0;
};

// Called after every Start of the scope with the scope's token, which is cancelled when the scope is
// disposed. The task runs on by itself; an exception it ends with is logged with the class's name, a
// cancellation ends it quietly.
class IAsyncStartEntry {
public:
    virtual ~IAsyncStartEntry() = default;
    virtual Task<void> StartAsync(CancellationToken token) = 0;
};

// Called every frame at FrameStage::Tick. An exception is logged; the other tickables still run.
class ITickEntry {
public:
    virtual ~ITickEntry() = default;
    virtual void Tick() = 0;
};

// Called every frame at FrameStage::LateUpdate, after the components' late callbacks.
class ILateTickEntry {
public:
    virtual ~ILateTickEntry() = default;
    virtual void LateTick() = 0;
};

// Called every fixed step at FrameStage::FixedUpdate, after the components' fixed-step callbacks.
class IFixedTickEntry {
public:
    virtual ~IFixedTickEntry() = default;
    virtual void FixedTick() = 0;
};

}  // namespace engine
