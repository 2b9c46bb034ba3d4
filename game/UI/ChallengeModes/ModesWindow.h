#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/Idle/Meta/IMetaScreenTabContent.h"

namespace game {

class ChallengeModeView;
class ChallengeModesModule;
class IAnalyticsProvider;
class IBaseChallengeConfig;
class ILocalizationManager;
class ResettableModule;
class UiWindowsManager;

// The modes tab of the meta hub: one tile per challenge mode and the time until the tickets refill. A
// tile's tap opens its mode's entry pop-up.
class ModesWindow : public engine::Component,
                    public engine::Injectable<ModesWindow>,
                    public IMetaScreenTabContent {
public:
    static constexpr std::string_view TypeName = "ModesWindow";

    engine::Ref<engine::Text> _refillTimer;

    void Inject(ChallengeModesModule* modesModule = nullptr, UiWindowsManager* windows = nullptr,
                ResettableModule* resettable = nullptr, ILocalizationManager* localization = nullptr,
                IAnalyticsProvider* analytics = nullptr);

    void Start() override;
    void OnEnable() override;
    // A ForceOpenChallengeTab with OpenPopup opens its mode as a tap on its tile would.
    void Open(const IForceOpenTab& parameters) override;
    // What a tile's tap does: the mode's entry pop-up.
    void OnTileTapped(const IBaseChallengeConfig& config);

    const std::vector<ChallengeModeView*>& Tiles() const { return _tiles; }

    template <class V>
    void Visit(V& v) {
        v("_refillTimer", _refillTimer);
    }

private:
    void SetUpTiles();

    ChallengeModesModule* _modesModule = nullptr;
    UiWindowsManager* _windows = nullptr;
    ResettableModule* _resettable = nullptr;
    ILocalizationManager* _localization = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    std::vector<ChallengeModeView*> _tiles;
    bool _tilesSetUp = false;
};

}  // namespace game
