#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/Locks/Lock.h"

namespace game {

// Open once the main mode's waves count (the highest wave index reached, plus 1) reaches Wave.
class ByCompletedWavesLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByCompletedWavesLock";

    std::int32_t Wave = 0;

    // "WaveLock" with Wave - 1 (the last wave to pass) as its first value.
    std::string Localize(ILocalizationManager& localizationManager) const override;

    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Wave", Wave);
    }
};

}  // namespace game
