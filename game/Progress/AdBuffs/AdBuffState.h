#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// One ad buff as saved: its pumps so far, when it runs out, and when its free pump comes back (the
// default date-time: available now).
struct AdBuffData {
    std::int32_t UsageCount = 0;
    engine::DateTime BuffEndTime;
    engine::DateTime BuffFreeCooldownEnd;

    template <class V>
    void Visit(V& v) {
        v("UsageCount", UsageCount);
        v("BuffEndTime", BuffEndTime);
        v("BuffFreeCooldownEnd", BuffFreeCooldownEnd);
    }
};

// The ad buffs by the asset name of their configuration.
class AdBuffState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.AdBuffs.AdBuffState";

    std::map<std::string, AdBuffData, std::less<>> Buffs;

    template <class V>
    void Visit(V& v) {
        v("Buffs", Buffs);
    }
};

}  // namespace game
