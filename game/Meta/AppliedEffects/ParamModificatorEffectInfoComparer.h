#pragma once

#include <cstddef>

namespace game {

class ParamModificatorEffectInfo;

// The equality that merges display records: same parameter, kind, faction, display flags and name, and
// lists holding each other's items (in any order). Symmetric, and the hash agrees with it.
class ParamModificatorEffectInfoComparer {
public:
    static bool Equals(const ParamModificatorEffectInfo* x, const ParamModificatorEffectInfo* y);
    static std::size_t GetHashCode(const ParamModificatorEffectInfo& record);
};

}  // namespace game
