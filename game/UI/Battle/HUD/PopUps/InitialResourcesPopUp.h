#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Data/LevelMode.h"
#include "game/UI/Battle/HUD/CollapsingTab.h"
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class AnalyticsUIExtensions;
class IAnalyticsProvider;
class IdleLevelDataHolder;
class InitialResourceApplier;
class InitialResourceController;

// Gives the run's starting resources and, when there were any, shows the HUD's starting-resources
// window, in which they are spent on stat upgrades before play; the upgrades panel cannot fold meanwhile.
class InitialResourcesPopUp : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "InitialResourcesPopUp";

    engine::Ref<CollapsingTab> _upgradesTab;
    engine::Ref<PauseWindowBase> _initialResWindow;

    void Inject(UiWindowsManager& windowsManager, InitialResourceController& initialResourceController,
                InitialResourceApplier& initialResourceApplier, IAnalyticsProvider& analytics,
                IdleLevelDataHolder& idleLevelDataHolder, AnalyticsUIExtensions* analyticsExtensions);
    void InjectFrom(engine::Container& resolver) override;

    std::int32_t Priority() const override { return 0; }
    void Start() override;
    void OnDestroy() override;
    // Does not wait for the window.
    engine::Task<void> Check() override;
    void OnOtherPopUpShow() override;
    void OnOtherPopUpHide() override;

    // "skipTicket" in the progression modes, else the mode's name and "ResourcesAtStart".
    static std::string ResourceSource(LevelMode mode);

    template <class V>
    void Visit(V& v) {
        v("_upgradesTab", _upgradesTab);
        v("_initialResWindow", _initialResWindow);
    }

private:
    void OnPlayAfterSkip();

    InitialResourceController* _initialResourceController = nullptr;
    InitialResourceApplier* _initialResourceApplier = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    IdleLevelDataHolder* _idleLevelDataHolder = nullptr;
    // The battle's stat parameters of the press; absent where the scope has no analytics builders.
    AnalyticsUIExtensions* _analyticsExtensions = nullptr;
    double _statUpgradeStartTime = 0;
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
