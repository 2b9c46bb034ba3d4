#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

class BattleRunData;
struct TemporaryPetBattleRunData;

// Slides in while a temporary pet fights beside the player character and drains its fills as the pet's
// time runs out; the next pet of the run is shown once this one's time is over.
class PetTimerDisplay : public engine::Component, public engine::Injectable<PetTimerDisplay> {
public:
    static constexpr std::string_view TypeName = "PetTimerDisplay";
    static constexpr float ShownPositionX = -30.0f;
    static constexpr float SlideDuration = 0.5f;

    engine::Ref<engine::Image> _petGrayIcon;
    engine::Ref<engine::Image> _petFill;
    engine::Ref<engine::Image> _frameFill;
    engine::Ref<engine::RectTransform> _selfRT;

    void Inject(BattleRunData& battleRunData) { _battleRunData = &battleRunData; }

    // The hidden position is where the widget starts.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTimer();
    void HideTimer();
    bool IsShowing() const { return _isShowing; }
    std::uint64_t ShownSerial() const { return _petToShow; }

    template <class V>
    void Visit(V& v) {
        v("_petGrayIcon", _petGrayIcon);
        v("_petFill", _petFill);
        v("_frameFill", _frameFill);
        v("_selfRT", _selfRT);
    }

private:
    void SetFill(float fraction);
    // The pet shown when it is still in the run's list (a pet whose time ran out leaves it).
    const TemporaryPetBattleRunData* ShownPet() const;

    BattleRunData* _battleRunData = nullptr;
    float _startPositionX = 0;
    bool _isShowing = false;
    // The serial of the pet shown; 0 for none.
    std::uint64_t _petToShow = 0;
    engine::Tween _tween;
};

}  // namespace game
