#pragma once

#include "game/Core/App/Meta/LazyHandle.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"

namespace game {

// A lazy handle to MetaCore, for services built before sign-in that need the registry later:
// holding it builds neither MetaCore nor its providers.
class LazyMeta : public LazyResolved<MetaCore> {
public:
    using LazyResolved::LazyResolved;
};

}  // namespace game
