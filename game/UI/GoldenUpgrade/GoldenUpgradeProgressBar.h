#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;

// A golden level's mark on the bar: its number, shown only with a level, in the reached colour once
// reached.
struct GoldenLevelMark {
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::SceneObject> Object;
    engine::Ref<engine::Image> Image;

    template <class V>
    void Visit(V& v) {
        v("Text", Text);
        v("Object", Object);
        v("Image", Image);
    }
};

// The bar of golden levels: the previous, current and next level and the share of the current one
// bought.
class GoldenUpgradeProgressBar : public engine::Component,
                                 public engine::Injectable<GoldenUpgradeProgressBar> {
public:
    static constexpr std::string_view TypeName = "GoldenUpgradeProgressBar";

    GoldenLevelMark _previous;
    GoldenLevelMark _current;
    GoldenLevelMark _next;
    engine::Ref<engine::Image> _fill;
    engine::Color _unlockedColor = engine::Color::White();
    engine::Color _lockedColor{0.45f, 0.45f, 0.5f, 1.0f};
    std::string _markFormatKey = "GoldenUpgradeWindow_LevelMark";

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    void SetProgress(std::optional<std::int32_t> previous, std::int32_t current,
                     std::optional<std::int32_t> next, bool nextIsMax);
    void UpdateProgress(std::optional<std::int32_t> previous, std::int32_t current,
                        std::optional<std::int32_t> next, float progress, bool nextIsMax, bool animate);

    template <class V>
    void Visit(V& v) {
        v("_previous", _previous);
        v("_current", _current);
        v("_next", _next);
        v("_fill", _fill);
        v("_unlockedColor", _unlockedColor);
        v("_lockedColor", _lockedColor);
        v("_markFormatKey", _markFormatKey);
    }

private:
    void Mark(GoldenLevelMark& mark, std::optional<std::int32_t> level, bool unlocked);

    ILocalizationManager* _localization = nullptr;
    std::string _format = "{0}";
};

}  // namespace game
