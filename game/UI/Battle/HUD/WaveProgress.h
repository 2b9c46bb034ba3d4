#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/LevelSpace/ILevelScenario.h"
#include "game/Utils/Event.h"

namespace game {

class IdleLevelDataHolder;
class IdleLevelScenario;
class Level;

// The strip of the previous, current and next wave numbers: it scrolls with the running wave's progress,
// shifts by one slot at the middle of a wave, marks boss waves with an icon and grows the central label.
// Hidden in levels without waves.
class WaveProgress : public engine::Component, public engine::Injectable<WaveProgress> {
public:
    static constexpr std::string_view TypeName = "WaveProgress";

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Text> _previousText;
    engine::Ref<engine::Text> _currentText;
    engine::Ref<engine::Text> _nextText;
    engine::Ref<engine::SceneObject> _previousBoss;
    engine::Ref<engine::SceneObject> _currentBoss;
    engine::Ref<engine::SceneObject> _nextBoss;
    engine::Ref<engine::SceneObject> _currentUpcoming;
    engine::Ref<engine::SceneObject> _nextUpcoming;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::RectTransform> _previousWaveLabel;
    engine::Ref<engine::RectTransform> _currentWaveLabel;
    float _centralLabelScale = 1.2f;

    void Inject(Level& level, IdleLevelDataHolder& levelDataHolder);
    void OnDestroy() override;

    void SetProgress();
    void UpdateProgress();
    void SetWaveState(const WaveProgressEntry* node, engine::Text* text, engine::SceneObject* bossIcon,
                      engine::SceneObject* upcomingOverlay, bool lastWaveReached);

    template <class V>
    void Visit(V& v) {
        v("_container", _container);
        v("_previousText", _previousText);
        v("_currentText", _currentText);
        v("_nextText", _nextText);
        v("_previousBoss", _previousBoss);
        v("_currentBoss", _currentBoss);
        v("_nextBoss", _nextBoss);
        v("_currentUpcoming", _currentUpcoming);
        v("_nextUpcoming", _nextUpcoming);
        v("_fill", _fill);
        v("_previousWaveLabel", _previousWaveLabel);
        v("_currentWaveLabel", _currentWaveLabel);
        v("_centralLabelScale", _centralLabelScale);
    }

private:
    // The wave `offset` places from the current one in the scenario's list; null past either end.
    const WaveProgressEntry* Node(std::int32_t offset) const;
    void BuildWaveList();
    void SetPivotX(float x);
    void SetFillAnchorMin(engine::Vector2 anchor);
    void SetFillAnchorMax(engine::Vector2 anchor);
    static void SetScale(engine::RectTransform* label, float scale);

    IdleLevelScenario* _levelScenario = nullptr;
    IdleLevelDataHolder* _levelDataHolder = nullptr;
    Level* _level = nullptr;
    std::vector<WaveProgressEntry> _waves;
    std::optional<Event<>::Subscription> _progressSet;
    std::optional<Event<>::Subscription> _progressChanged;
    engine::Sequence _bounce;
    bool _swapped = false;
};

}  // namespace game
