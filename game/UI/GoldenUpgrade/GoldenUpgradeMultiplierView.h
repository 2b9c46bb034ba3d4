/*
 * Declares a passive view that holds scene references and the last multiplier given to it. Its
 * owner pushes values in through SetMultiplier; the view fetches none itself. Localization is
 * optional, since a plain format stands in for it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;

// The current golden multiplier and, while the level-up is in reach, the next one.
class GoldenUpgradeMultiplierView : public engine::Component,
                                    public engine::Injectable<GoldenUpgradeMultiplierView> {
public:
    static constexpr std::string_view TypeName = "GoldenUpgradeMultiplierView";
    static constexpr std::string_view FormatKey = "GoldenUpgradeWindow_Multiplier";
    // Used for the next multiplier whether or not localization is present, so that text does not
    // change with the language.
    static constexpr std::string_view FormatX = "x{0}";

    engine::Ref<engine::Text> _currentText;
    engine::Ref<engine::Text> _nextText;
    // Switched on and off together; an empty list is fine, as is a reference that resolves to
    // null.
    std::vector<engine::Ref<engine::SceneObject>> _nextObjects;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    void SetMultiplier(float current, float future, bool showFutureMultiplier);
    float Current() const { return _current; }

    template <class V>
    void Visit(V& v) {
        v("_currentText", _currentText);
        v("_nextText", _nextText);
        v("_nextObjects", _nextObjects);
    }

private:
    ILocalizationManager* _localization = nullptr;
    // Holds the last value passed in, including one that was not drawn because it was not
    // positive.
    float _current = 0.0f;
};

}  // namespace game
