#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/EnhancementHelper/EnhancementRank.h"
#include "game/Progress/StatChange/GameFeature.h"

namespace game {

class EnhancementHelper;
class EnhancementHelperConfig;
class ILocalizationManager;
struct EnhancementRankSettings;

// A row of the advisor's window for one feature: the locked look with the wave to pass, or the open
// look with the feature's name and icon; pressing an open row runs its shortcut.
class UpgradedFeatureView : public engine::Component, public engine::Injectable<UpgradedFeatureView> {
public:
    engine::Ref<engine::SceneObject> _unlocked;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::Text> _lockedText;
    std::string _lockedTextKey;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _button;

    void Inject(const EnhancementHelperConfig& config, EnhancementHelper& enhancementHelper,
                ILocalizationManager& localizationManager);

    GameFeature Feature = GameFeature::Parts;
    bool IsOpen() const { return _open; }

    // Shows the row for `feature`; the latest binding is the one a press runs.
    void Init(GameFeature feature, std::function<void()> onClick);

    template <class V>
    void Visit(V& v) {
        v("_unlocked", _unlocked);
        v("_locked", _locked);
        v("_lockedText", _lockedText);
        v("_lockedTextKey", _lockedTextKey);
        v("_icon", _icon);
        v("_title", _title);
        v("_button", _button);
    }

    // The first rank setting of `rank`; throws KeyNotFoundException, naming the rank, without one.
    static const EnhancementRankSettings& RankSettings(const EnhancementHelperConfig& config,
                                                       EnhancementRank rank);
    // Sets the bar's width to `percent` of its parent's, its height as it is.
    static void SetBarWidth(engine::Image& bar, float percent);

protected:
    const EnhancementHelperConfig* Config = nullptr;
    EnhancementHelper* Helper = nullptr;
    ILocalizationManager* LocalizationManager = nullptr;

private:
    std::function<void()> _onClick;
    bool _listening = false;
    bool _open = false;
};

}  // namespace game
