/*
 * Declares the day tab as a scene component that is driven through ITab. References and timings
 * are offered to visitors by name, while the resting height, the running move and the selection
 * flag are private state kept by Awake and SetActive. Destroying the tab drops its callback.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/ITab.h"

namespace game {

// One day's tab of a seven-days quest: its open or not-yet-open look, a selected look that rises to
// `_selectedPositionOy`, and a red dot. Any day can be selected.
class SevenDaysEventDayTab : public engine::Component, public ITab {
public:
    static constexpr std::string_view TypeName = "SevenDaysEventDayTab";

    engine::Ref<engine::SceneObject> _active;
    engine::Ref<engine::SceneObject> _inactive;
    engine::Ref<engine::SceneObject> _selected;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Button> _select;
    float _selectedPositionOy = 0.0f;
    float _openTime = 0.5f;
    float _closeTime = 0.5f;
    engine::Ease _ease = engine::Ease::OutQuad;

    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

    void SetActive(bool active) override;
    void Subscribe(std::function<void(ITab&)> onClick) override;
    void Unsubscribe();
    void SetUnlocked(bool unlocked);
    void SetPoi(bool active);
    bool IsSelected() const { return _isSelected; }

    // The strings are the names a visitor sees for the fields; the private runtime state is left
    // out.
    template <class V>
    void Visit(V& v) {
        v("_active", _active);
        v("_inactive", _inactive);
        v("_selected", _selected);
        v("_poi", _poi);
        v("_select", _select);
        v("_selectedPositionOy", _selectedPositionOy);
        v("_openTime", _openTime);
        v("_closeTime", _closeTime);
        v("_ease", _ease);
    }

private:
    // Height read in Awake, to which a deselected tab returns.
    float _unselectedOy = 0.0f;
    engine::Tween _move;
    // Written last in SetActive, so during that call it still holds the previous state.
    bool _isSelected = false;
    std::function<void(ITab&)> _onClick;
    // Keeps a repeated Awake from adding a second click listener.
    bool _listening = false;
};

}  // namespace game
