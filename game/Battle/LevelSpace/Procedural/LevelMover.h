/*
 * Holds the tuning values and running state for scrolling a transform along a spline. The public
 * fields reach a visitor by name through Visit, while Start, Update and OnDestroy are overrides of
 * the component's own hooks. ToggleSpeedAcceleration and FirstSectionPassed take in the two
 * outside changes, a new target and the first pass. Other code reads the results through getters
 * and a read-only progress property.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/math/Vectors.h"
#include "engine/render/SplineContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Utils/Event.h"

namespace game {

class Unit;

// Moves a transform along a path at a speed that eases between a setting for when the player has no
// target and one for when it has one, turns it along the path, and reports the fraction of a path
// length travelled since the first section was passed.
class LevelMover : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LevelMover";

    enum class LoopMode { Loop = 0, Incremental = 1 };

    struct SpeedSettings {
        float SpeedModifier = 1;
        engine::Ease Easing = engine::Ease::Linear;
        float EasingDuration = 0;

        template <class V>
        void Visit(V& v) {
            v("SpeedModifier", SpeedModifier);
            v("Easing", Easing);
            v("EasingDuration", EasingDuration);
        }
    };

    engine::Ref<engine::Transform> _toMove;
    engine::Ref<engine::SplineContainer> _spline;
    float _scrollingSpeed = 5;
    LoopMode _loopMode = LoopMode::Loop;
    bool _rotateByDirection = false;
    engine::Ref<LevelSectionsSpawner> _sectionsSpawner;
    SpeedSettings _withTargetSettings;
    SpeedSettings _withoutTargetSettings;
    engine::Ref<PlayerCore> _player;

    const engine::Vector3& LevelMoveDirection() const { return _levelMoveDirection; }
    // Handed out as the read-only type, so listeners can follow the value but writing it stays
    // inside this class.
    engine::ReadOnlyReactiveProperty<float>& Progress() { return _progress; }
    float DistancePercentage() const { return _distancePercentage; }
    // Stores the value as given, without clamping or wrapping, so the caller must pass a fraction
    // that suits the path.
    void SetDistancePercentage(float value) { _distancePercentage = value; }
    float CurrentSpeedModifier() const { return _currentSpeedModifierByTarget; }
    bool HasProgressOffset() const { return _progressOffset.has_value(); }

    void ToggleSpeedAcceleration(Unit* target);
    void FirstSectionPassed();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The strings are the keys a visitor sees; renaming one breaks the match with data stored
    // under the old key.
    template <class V>
    void Visit(V& v) {
        v("_toMove", _toMove);
        v("_spline", _spline);
        v("_scrollingSpeed", _scrollingSpeed);
        v("_loopMode", _loopMode);
        v("_rotateByDirection", _rotateByDirection);
        v("_sectionsSpawner", _sectionsSpawner);
        v("_withTargetSettings", _withTargetSettings);
        v("_withoutTargetSettings", _withoutTargetSettings);
        v("_player", _player);
    }

private:
    engine::Vector3 PathPosition(float t) const;

    float _distancePercentage = 0;
    float _splineLength = 0;
    engine::Vector3 _splineEndsDirection{0, 0, 0};
    float _currentSpeedModifierByTarget = 1;
    engine::Tween _speedModifierEasingTween;
    // A copy rather than a reference, so a later edit of either source setting does not show here
    // until it is assigned again.
    SpeedSettings _currentSettings;
    bool _currentIsWithTarget = false;  // which of the two settings is current, apart from their values
    engine::Vector3 _levelMoveDirection{0, 0, 1};
    engine::ReactiveProperty<float> _progress{0.0f};
    // Empty differs from 0: an offset of 0 still counts as present in HasProgressOffset.
    std::optional<float> _progressOffset;
    Event<Unit*>::Subscription _targetChanged;
    Event<>::HandlerId _firstPassHandler = 0;
};

// A new LoopMode value must be added to this list too.
ENGINE_ENUM_NAMES(LevelMover::LoopMode, Loop, Incremental)

}  // namespace game
