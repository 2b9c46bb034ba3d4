#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The attribution SDK's settings (a single data asset).
class TenjinSettings final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.Analytics.TenjinSettings";

    // The SDK's API key for Android.
    std::string androidKey;
    bool childrenTargetAudience = false;
    // The store the app is published in, by the SDK's name for it.
    std::string appStoreType = "googleplay";
    // Whether the attribution information is requested after start.
    bool sendAttributionInfo = true;

    template <class V>
    void Visit(V& v) {
        v("androidKey", androidKey);
        v("childrenTargetAudience", childrenTargetAudience);
        v("appStoreType", appStoreType);
        v("sendAttributionInfo", sendAttributionInfo);
    }
};

}  // namespace game
