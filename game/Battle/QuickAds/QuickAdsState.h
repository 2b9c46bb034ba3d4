#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// Today's claims of each quick-ad variant of each offer, keyed "<offer id>_<variant id>". Written with
// every save.
class QuickAdsState final : public IState {
public:
    static constexpr std::string_view TypeName = "QuickAds.QuickAdsState";

    std::map<std::string, std::int32_t> WatchCount;

    template <class V>
    void Visit(V& v) {
        v("WatchCount", WatchCount);
    }
};

}  // namespace game
