#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/Data/LevelMode.h"

namespace game {

class HardModeConfig;
class ILevelPassStatistic;
class ILocksResolver;

// The home screen's play button: the plain button of the campaign, and the button with a normal/hard
// toggle, shown once the hard mode's lock opens. The toggle's faces show which mode a click starts; the
// badge asks for a first hard battle.
class PlayButtonView : public engine::Component, public engine::Injectable<PlayButtonView> {
public:
    static constexpr std::string_view TypeName = "PlayButtonView";

    // Two faces of which exactly one is shown: A the normal one, B the hard one.
    class ModeToggle {
    public:
        ModeToggle() = default;
        ModeToggle(engine::Ref<engine::SceneObject> stateA, engine::Ref<engine::SceneObject> stateB)
            : _stateA(stateA), _stateB(stateB) {}

        // Shows B when `toggled`, A otherwise.
        void Set(bool toggled);
        // Shows the other face.
        void Flip() { Set(!IsToggled()); }
        bool IsToggled() const {
            const engine::SceneObject* b = _stateB.Get();
            return b && b->ActiveSelf();
        }

    private:
        engine::Ref<engine::SceneObject> _stateA;
        engine::Ref<engine::SceneObject> _stateB;
    };

    engine::Ref<engine::SceneObject> _defaultState;
    engine::Ref<engine::SceneObject> _toggleableState;
    engine::Ref<engine::SceneObject> _toggleStateNormal;
    engine::Ref<engine::SceneObject> _toggleStateHard;
    engine::Ref<engine::Button> _defaultStatePlayButton;
    engine::Ref<engine::Button> _toggleableStatePlayButton;
    engine::Ref<engine::Button> _toggleNormalButton;
    engine::Ref<engine::Button> _toggleHardButton;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(ILocksResolver* locks, const HardModeConfig* hardMode, ILevelPassStatistic* statistic);

    engine::UiEvent<>& OnNormalModeClick() { return _onNormalModeClick; }
    engine::UiEvent<>& OnHardModeClick() { return _onHardModeClick; }
    engine::UiEvent<>& OnModeSwitch() { return _onModeSwitch; }

    void Awake() override;

    // Shows the toggle's face of Main or Hard; other modes are ignored.
    void SetButtonState(LevelMode mode);
    // Whether the toggle shows its hard face.
    bool IsToggled() const;
    // Shows the toggleable button when the hard mode is open, the plain one otherwise.
    void SetHardModeAvailable(bool available);

    template <class V>
    void Visit(V& v) {
        v("_defaultState", _defaultState);
        v("_toggleableState", _toggleableState);
        v("_toggleStateNormal", _toggleStateNormal);
        v("_toggleStateHard", _toggleStateHard);
        v("_defaultStatePlayButton", _defaultStatePlayButton);
        v("_toggleableStatePlayButton", _toggleableStatePlayButton);
        v("_toggleNormalButton", _toggleNormalButton);
        v("_toggleHardButton", _toggleHardButton);
        v("_poi", _poi);
    }

private:
    ModeToggle _modeToggle;

    ILocksResolver* _locks = nullptr;
    const HardModeConfig* _hardMode = nullptr;
    ILevelPassStatistic* _statistic = nullptr;
    engine::UiEvent<> _onNormalModeClick;
    engine::UiEvent<> _onHardModeClick;
    engine::UiEvent<> _onModeSwitch;
};

}  // namespace game
