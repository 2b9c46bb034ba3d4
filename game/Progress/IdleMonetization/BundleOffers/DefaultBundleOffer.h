#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Shop/ShopPaymentKinds.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

// The plain offer: its rewards once, bought through the store, with the profit figure shown against an
// old price. Its pop-ups show over the home tab only.
class DefaultBundleOffer : public BundleOfferBase, public IWithOldPrice {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.DefaultBundleOffer";

    float _profit = 0;

    UiWindowShowType Placement() const override { return UiWindowShowType::MainPage; }
    float Profit() const override { return _profit; }

    template <class V>
    void Visit(V& v) {
        BundleOfferBase::Visit(v);
        v("Profit", _profit);
    }
};

// A reference to a video clip by its resource name.
struct VideoClipReference {
    std::string Name;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
    }
};

// One preview clip of an offer: its caption key, its clip and the picture shown before and after it.
struct VideoPreview {
    std::string LocalizationKey;
    VideoClipReference ClipReference;
    engine::SpritePtr PreviewScreenshot;

    template <class V>
    void Visit(V& v) {
        v("LocalizationKey", LocalizationKey);
        v("ClipReference", ClipReference);
        v("PreviewScreenshot", PreviewScreenshot);
    }
};

// An offer with preview clips.
class IBundleWithVideos {
public:
    virtual ~IBundleWithVideos() = default;
    virtual const std::vector<VideoPreview>& Videos() const = 0;
};

// A plain offer with preview clips, played in its window.
class DefaultBundleWithVideo : public DefaultBundleOffer, public IBundleWithVideos {
public:
    static constexpr std::string_view TypeName = "IdleMonetization.BundleOffers.DefaultBundleWithVideo";

    std::vector<VideoPreview> _videos;

    const std::vector<VideoPreview>& Videos() const override { return _videos; }

    template <class V>
    void Visit(V& v) {
        DefaultBundleOffer::Visit(v);
        v("Videos", _videos);
    }
};

}  // namespace game
