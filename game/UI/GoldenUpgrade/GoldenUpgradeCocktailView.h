#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class GoldenUpgradeBoostersConfig;

// The drink that fills up as the golden level's stat levels are bought.
class GoldenUpgradeCocktailView : public engine::Component,
                                  public engine::Injectable<GoldenUpgradeCocktailView> {
public:
    static constexpr std::string_view TypeName = "GoldenUpgradeCocktailView";

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SceneObject> _stars;
    engine::Ref<engine::SceneObject> _rays;

    void Inject(const GoldenUpgradeBoostersConfig* config = nullptr) { _config = config; }
    void Start() override;
    // The picture of `progress`; a fall (after a level-up) shows the stars of a fresh drink.
    void UpdateCocktailSprite(float progress, bool animate);
    float LastProgress() const { return _lastProgress; }

    template <class V>
    void Visit(V& v) {
        v("_image", _image);
        v("_stars", _stars);
        v("_rays", _rays);
    }

private:
    const GoldenUpgradeBoostersConfig* _config = nullptr;
    float _lastProgress = 0.0f;
};

}  // namespace game
