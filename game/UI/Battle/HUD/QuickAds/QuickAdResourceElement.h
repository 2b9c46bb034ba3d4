#pragma once

#include <cstdint>
#include <string_view>

#include "engine/tween/Sequence.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdElement.h"

namespace game {

// The HUD offer of a resource: its icon and amount; a doubled claim shows the doubled amount in a short
// flourish before the button leaves.
class QuickAdResourceElement : public QuickAdElement {
public:
    static constexpr std::string_view TypeName = "QuickAdResourceElement";

    engine::Ref<engine::Image> _resIcon;
    engine::Ref<engine::Text> _resCount;

    void SetupQuickAd(std::shared_ptr<const QuickAdData> data, engine::CancellationToken token) override;
    // Opens QuickAdsModalWindow (or the variant's own template). Throws ArgumentOutOfRangeException for
    // a pet offer.
    void ShowModal() override;
    void HideQuickAd() override;
    void CloseWithDoubleAnimation();
    void OnDestroy() override;

    std::int32_t Count() const { return _count; }

    template <class V>
    void Visit(V& v) {
        QuickAdElement::Visit(v);
        v("_resIcon", _resIcon);
        v("_resCount", _resCount);
    }

private:
    void ShowCount(std::int32_t count);

    engine::Sequence _tween;
    std::int32_t _count = 0;
    float _originalYPosition = 0;
    bool _isClosing = false;
};

}  // namespace game
