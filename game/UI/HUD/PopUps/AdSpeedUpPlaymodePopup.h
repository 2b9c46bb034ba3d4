#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/HUD/PopUps/PlaymodePopUp.h"
#include "game/Utils/Event.h"

namespace game {

class PauseManager;

// The HUD's button that opens the ad speed-up offer, with the battle paused while the offer is open.
class AdSpeedUpPlaymodePopup : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "AdSpeedUpPlaymodePopup";

    engine::Ref<engine::Button> _openButton;

    void Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager);
    void InjectFrom(engine::Container& resolver) override;

    std::int32_t Priority() const override { return 0; }
    void Start() override;
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_openButton", _openButton);
    }

private:
    PauseManager* _pauseManager = nullptr;
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
