#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"

namespace engine {
class Container;
}

namespace game {

class AudioPlayer;

// The HUD's settings button: opens the in-battle pause window and is visible while that is open.
class PlayPausePopUp : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "PlayPausePopUp";

    engine::Ref<engine::Button> _settingsButton;
    // Played when the window opens; none when empty.
    std::string _openSettingsAudioCLip;

    // Without an audio player the opening is silent.
    void Inject(UiWindowsManager& windowsManager, AudioPlayer* audioPlayer);
    void InjectFrom(engine::Container& resolver) override;

    std::int32_t Priority() const override { return 0; }
    void Start() override;
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_settingsButton", _settingsButton);
        v("_openSettingsAudioCLip", _openSettingsAudioCLip);
    }

private:
    AudioPlayer* _audioPlayer = nullptr;
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
