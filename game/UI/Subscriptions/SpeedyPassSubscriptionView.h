#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Subscriptions/SubscriptionViewWithVariants.h"

namespace game {

// The speedy pass: the variants, and two description lines filled with its battle speed and free
// chest hours; its daily rewards move up once the pass is permanent.
class SpeedyPassSubscriptionView : public SubscriptionViewWithVariants {
public:
    static constexpr std::string_view TypeName = "SpeedyPassSubscriptionView";

    engine::Ref<engine::RectTransform> _dailyRewards;
    float _dailyRewardsDefaultY = 0;
    float _dailyRewardsForeverY = 0;
    engine::Ref<engine::Text> _descriptionOne;
    engine::Ref<engine::Text> _descriptionTwo;
    std::string _formattedDescriptionKey = "SpeedyPassViewDesc";

    void Setup(const ByRealShopData& shopData) override;
    void OnLanguageChanged() override;

    template <class V>
    void Visit(V& v) {
        SubscriptionViewWithVariants::Visit(v);
        v("_dailyRewards", _dailyRewards);
        v("_dailyRewardsDefaultY", _dailyRewardsDefaultY);
        v("_dailyRewardsForeverY", _dailyRewardsForeverY);
        v("_descriptionOne", _descriptionOne);
        v("_descriptionTwo", _descriptionTwo);
        v("_formattedDescriptionKey", _formattedDescriptionKey);
    }

protected:
    virtual std::string GetFormattedKey(int index) const;
    bool _moveDailyRewards = true;
};

}  // namespace game
