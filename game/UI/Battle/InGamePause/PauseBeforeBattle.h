#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"

namespace game {

class IdleExperienceController;
class IdleProgressionController;
class ParamAvailabilityResolver;
class ParamModificatorBoosterData;

// The pause before the battle, in which the run's starting experience buys stat upgrades. While every
// stat on offer is still affordable it refuses to close three times (a toast, the hint hidden at the
// third refusal); the fourth press closes it.
class PauseBeforeBattle : public PauseWindowBase {
public:
    static constexpr std::string_view TypeName = "PauseBeforeBattle";
    static constexpr std::int32_t MaxPressCount = 4;

    engine::Ref<PopUpTextPanel> _popUp;
    engine::Ref<engine::SceneObject> _tryEnterVisual;

    void Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager,
                ParamAvailabilityResolver& paramAvailabilityResolver,
                IdleProgressionController& progressionController,
                IdleExperienceController& idleExperienceController,
                engine::ISubscriber<StatUpgradedEvent>& expCountChanged);
    void InjectFrom(engine::Container& resolver) override;

    void Start() override;
    void OnShow() override;
    void Close() override;

    // Every stat on offer has a next level whose price the run's experience covers; false when none is
    // on offer, since there is nothing to insist on then.
    bool HasAnythingToUpgrade();
    // The same test over a list of stats.
    static bool CanAffordEvery(const std::vector<const ParamModificatorBoosterData*>& parameters,
                               const IdleProgressionController& progression,
                               const IdleExperienceController& experience);
    void UpdateState(bool state);

    std::int32_t PressedCount() const { return _pressedCount; }

    template <class V>
    void Visit(V& v) {
        PauseWindowBase::Visit(v);
        v("_popUp", _popUp);
        v("_tryEnterVisual", _tryEnterVisual);
    }

private:
    std::int32_t _pressedCount = 0;
    std::optional<std::vector<const ParamModificatorBoosterData*>> _parameters;
    ParamAvailabilityResolver* _paramAvailabilityResolver = nullptr;
    IdleProgressionController* _progressionController = nullptr;
    IdleExperienceController* _idleExperienceController = nullptr;
    engine::ISubscriber<StatUpgradedEvent>* _expCountChanged = nullptr;
    std::optional<engine::Subscription> _upgradedSub;
};

}  // namespace game
