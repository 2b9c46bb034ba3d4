#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Analytics/IAnalyticsNetwork.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

// The logging variant of the analytics for development: nothing is sent, each event is logged with its
// parameters and the networks of its mask. Not registered by the root.
class EditorAnalyticsProvider final : public IAnalyticsProvider {
public:
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override;
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}

    // "Tracking event: <key>: <name>:<value>,..." then "In networks:" and " <flag>" for each flag of the
    // mask other than 4.
    static std::string Describe(std::string_view key, const AnalyticsParameters& parameters,
                                AnalyticsNetworkType networks);
};

// The development variant's network (type 64): it logs the events it is given.
class EditorAnalyticsNetwork final : public IAnalyticsNetwork {
public:
    AnalyticsNetworkType Type() const override { return AnalyticsNetworkType::Editor; }
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters) override;
};

}  // namespace game
