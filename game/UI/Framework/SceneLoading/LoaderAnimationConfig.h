#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// One step of the loader animation: wait `Time` seconds, then fill the progress bar to `Progress`.
struct LoaderAnimationSetting {
    float Time = 0;
    // 0 to 1.
    float Progress = 0;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("Progress", Progress);
    }
};

// The steps of the loader screen's animation, in order (a single data asset).
class LoaderAnimationConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "UI.SceneLoading.LoaderAnimationConfig";

    std::vector<LoaderAnimationSetting> loaderSettings;

    // Throws ArgumentException naming the record and the row of a negative time or of a progress
    // outside 0..1.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("loaderSettings", loaderSettings);
    }
};

}  // namespace game
