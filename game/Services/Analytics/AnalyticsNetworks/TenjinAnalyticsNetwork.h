#pragma once

#include <string_view>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/IAnalyticsNetwork.h"

namespace game {

class AnalyticsSdk;
class PauseListener;

// The attribution service's network: it sends nothing on. What it is given is recorded as discarded by
// the SDK stand-in, so a run shows what the game reported to it.
class TenjinAnalyticsNetwork final : public IAnalyticsNetwork, public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<IAnalyticsNetwork, engine::IStartEntry>;
    using Dependencies = engine::TypeList<PauseListener&, AnalyticsSdk&>;
    static constexpr std::string_view NetworkName = "Tenjin";

    // The pause listener is not used.
    TenjinAnalyticsNetwork(PauseListener& pauseListener, AnalyticsSdk& sdk) : _sdk(sdk) {
        (void)pauseListener;
    }

    AnalyticsNetworkType Type() const override { return AnalyticsNetworkType::Tenjin; }
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters) override;
    void Start() override {}

private:
    AnalyticsSdk& _sdk;
};

}  // namespace game
