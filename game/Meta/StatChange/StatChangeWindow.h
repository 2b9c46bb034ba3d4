#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

enum class StatChangeViewType : std::int32_t { ParamType = 0, String = 1 };
ENGINE_ENUM_NAMES(StatChangeViewType, ParamType, String)

// One row of the stat change overlay: the new value, the signed change in green or red with an arrow;
// it fades in, waits and fades out on unscaled time, and a change while it shows restarts it.
class StatChangeView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "StatChangeView";
    // The name of the power rating's row.
    static constexpr std::string_view MightStat = "Might";

    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Text> _deltaText;
    engine::Color _increaseColor{0.2f, 0.85f, 0.3f, 1};
    engine::Color _decreaseColor{0.9f, 0.25f, 0.2f, 1};
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _arrow;
    StatChangeViewType _type = StatChangeViewType::ParamType;
    ParamType _stat = ParamType::Damage;
    std::string _statName;
    float _fadeTime = 0.25f;
    float _waitTime = 1.5f;
    float _scaleTime = 0.15f;

    // The row's name: _statName for a named row, else the stat's enum name.
    std::string Stat() const;
    const engine::ReactiveProperty<bool>& IsHidden() const { return _isHidden; }
    engine::ReactiveProperty<bool>& IsHidden() { return _isHidden; }
    void ShowChange(std::int64_t value, std::int64_t delta);

    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("_valueText", _valueText);
        v("_deltaText", _deltaText);
        v("_increaseColor", _increaseColor);
        v("_decreaseColor", _decreaseColor);
        v("_canvasGroup", _canvasGroup);
        v("_arrow", _arrow);
        v("_type", _type);
        v("_stat", _stat);
        v("_statName", _statName);
        v("_fadeTime", _fadeTime);
        v("_waitTime", _waitTime);
        v("_scaleTime", _scaleTime);
    }

private:
    void SetValues(std::int64_t value, std::int64_t delta);
    void Hidden();

    engine::ReactiveProperty<bool> _isHidden{true};
    engine::Sequence _animation;
    bool _hiddenRow = true;
};

// The overlay of changed stats: one row per stat; it closes itself once every row has faded out.
class StatChangeWindow : public engine::Component, public IUiWindow<StatChangeWindow> {
public:
    static constexpr std::string_view TypeName = "StatChangeWindow";

    std::vector<engine::Ref<StatChangeView>> _stats;

    engine::Component& WindowComponent() override { return *this; }
    // The first row named `stat` shows the change; a stat without a row is ignored.
    void DisplayStatChange(const std::string& stat, std::int64_t value, std::int64_t delta);
    void Close() { GetObject().SetActive(false); }

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_stats", _stats);
    }

private:
    void OnRowHidden();

    std::vector<engine::ReactiveSubscription> _rowSubscriptions;
};

}  // namespace game
