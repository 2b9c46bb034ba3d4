/*
 * Declares the button that shows a golden level-up as a price, a wave lock or a reached maximum.
 * The owner registers its callback with AddListener and calls Setup again whenever the result,
 * price or wave changes, as nothing here refreshes by itself.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeResult.h"

namespace game {

class ILocalizationManager;

// The golden level-up: its price, or the wave it waits for; the maximum-level view once every golden
// level is bought.
class GoldenLevelUpButton : public engine::Component, public engine::Injectable<GoldenLevelUpButton> {
public:
    static constexpr std::string_view TypeName = "GoldenLevelUpButton";
    // Key of the lock text, whose {0} receives the wave number.
    static constexpr std::string_view WaveLockKey = "GoldenUpgradeWindow_WaveLock";

    engine::Ref<engine::Button> _button;
    // Setup shows exactly one of this and `_defaultView`.
    engine::Ref<engine::SceneObject> _maxLevelView;
    engine::Ref<engine::SceneObject> _defaultView;
    // Hidden while the wave lock is shown, so the price and `_waveText` take turns.
    engine::Ref<engine::SceneObject> _priceContainer;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _waveText;
    engine::Ref<engine::SceneObject> _fade;
    engine::Ref<engine::SceneObject> _badge;
    // Price colour when money is short; otherwise the price is white.
    engine::Color _notAffordableColor{0.95f, 0.3f, 0.3f, 1.0f};
    engine::Color _waveLockColor{1.0f, 0.85f, 0.3f, 1.0f};
    // Replaces `_waveLockColor` while the button is disabled.
    engine::Color _waveLockInactiveColor{0.7f, 0.7f, 0.7f, 1.0f};

    // Localisation is optional and not owned; null selects the plain number for the wave lock.
    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    // Each call adds a further listener and does not replace earlier ones.
    void AddListener(std::function<void()> callback);
    void Setup(GoldenUpgradeResult state, std::int32_t price, std::int32_t waveLock);

    template <class V>
    void Visit(V& v) {
        // These strings identify the fields to the visitor, so keep them in step with the data
        // that uses them.
        v("_button", _button);
        v("_maxLevelView", _maxLevelView);
        v("_defaultView", _defaultView);
        v("_priceContainer", _priceContainer);
        v("_priceText", _priceText);
        v("_waveText", _waveText);
        v("_fade", _fade);
        v("_badge", _badge);
        v("_notAffordableColor", _notAffordableColor);
        v("_waveLockColor", _waveLockColor);
        v("_waveLockInactiveColor", _waveLockInactiveColor);
    }

private:
    ILocalizationManager* _localization = nullptr;
    std::int32_t _wave = 0;
};

}  // namespace game
