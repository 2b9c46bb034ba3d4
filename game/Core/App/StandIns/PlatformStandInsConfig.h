#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// How the dependency check of the analytics SDK stand-in ends.
enum class StandInDependencyStatus : std::int32_t { Available, Unavailable, Throws };
ENGINE_ENUM_NAMES(StandInDependencyStatus, Available, Unavailable, Throws)

// How a rewarded ad of the mediation stand-in ends once it has played.
enum class StandInAdOutcome : std::int32_t { Completed, FailedToShow, Closed };
ENGINE_ENUM_NAMES(StandInAdOutcome, Completed, FailedToShow, Closed)

// The behaviour of the platform SDK stand-ins of this build (a single data asset; tests set their own).
class PlatformStandInsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.StandIns.PlatformStandInsConfig";

    // Analytics SDK: the dependency check ends after this many frames with this status.
    StandInDependencyStatus DependencyStatus = StandInDependencyStatus::Available;
    std::int32_t DependencyCheckFrames = 1;
    // Attribution SDK: the map its attribution request answers.
    std::map<std::string, std::string> Attribution;
    // Mediation: seconds of unscaled time until it reports its initialisation.
    float MediationInitDelay = 0.5f;
    // Whether a requested load gives a ready ad.
    bool AdLoads = true;
    bool TestAdMode = false;
    StandInAdOutcome AdOutcome = StandInAdOutcome::Completed;
    // Seconds of unscaled time an ad plays (its placeholder screen shows meanwhile).
    float AdDuration = 2.0f;
    std::string FailMessage = "Ad failed to display";
    // The impression each shown ad reports.
    std::string ImpressionNetwork = "AdMob";
    double ImpressionRevenue = 0.004;
    // Review client: the error code of its handle request and of its launch (0 = no error).
    std::int32_t ReviewRequestError = 0;
    std::int32_t ReviewLaunchError = 0;

    template <class V>
    void Visit(V& v) {
        v("DependencyStatus", DependencyStatus);
        v("DependencyCheckFrames", DependencyCheckFrames);
        v("Attribution", Attribution);
        v("MediationInitDelay", MediationInitDelay);
        v("AdLoads", AdLoads);
        v("TestAdMode", TestAdMode);
        v("AdOutcome", AdOutcome);
        v("AdDuration", AdDuration);
        v("FailMessage", FailMessage);
        v("ImpressionNetwork", ImpressionNetwork);
        v("ImpressionRevenue", ImpressionRevenue);
        v("ReviewRequestError", ReviewRequestError);
        v("ReviewLaunchError", ReviewLaunchError);
    }
};

}  // namespace game
