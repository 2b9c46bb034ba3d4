#pragma once

#include <functional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Data/LevelMode.h"
#include "game/UI/ChallengeModes/ChallengeModeBaseView.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"

namespace game {

class IChallengeStatisticModule;

// One tile of the modes tab: its mode's title, the lock with the wave that opens it, or the entry
// button with the tickets (or the ad entries left) and an attention mark.
class ChallengeModeView : public ChallengeModeBaseView {
public:
    static constexpr std::string_view TypeName = "ChallengeModeView";
    using TapHandler = std::function<void(const IBaseChallengeConfig&)>;

    engine::Ref<engine::SceneObject> _lockPanel;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _lockText;
    engine::Ref<ButtonWithStates> _button;
    LevelMode _levelMode = LevelMode::None;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(ChallengeModesModule* modesModule = nullptr,
                ILocalizationManager* localizationManager = nullptr,
                IChallengeStatisticModule* statistics = nullptr);
    void InjectFrom(engine::Container& resolver) override { engine::detail::InjectMethod(*this, resolver); }

    // Takes the mode's record and sends the button's taps to `onTap`.
    void Setup(TapHandler onTap);
    virtual void UpdateAvailable();
    void UpdateButtons() override;
    void OnLanguageChanged(const LocalizationChanged&) override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsSetUp() const { return _isSetUp; }

    template <class V>
    void Visit(V& v) {
        v("_lockPanel", _lockPanel);
        v("_title", _title);
        v("_lockText", _lockText);
        v("_button", _button);
        v("_levelMode", _levelMode);
        v("_poi", _poi);
    }

private:
    IChallengeStatisticModule* _statistics = nullptr;
    bool _isSetUp = false;
};

}  // namespace game
