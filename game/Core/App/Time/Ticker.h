#pragma once

#include <vector>

#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/ITickableWrapper.h"

namespace game {

// Ticks every time-keeping meta module once per frame, in registration order, from sign-in on. An
// exception of one module is logged and the others still tick in that frame.
class Ticker final : public engine::ITickEntry, public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit Ticker(engine::Container& objectResolver) : _objectResolver(objectResolver) {}

    void Tick() override;
    // Takes every registered ITickableWrapper (building the modules not built yet).
    void Start() override;

    const std::vector<ITickableWrapper*>& Wrappers() const { return _wrappers; }

private:
    std::vector<ITickableWrapper*> _wrappers;
    engine::Container& _objectResolver;
};

}  // namespace game
