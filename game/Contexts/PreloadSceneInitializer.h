#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/LevelMode.h"
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"

namespace game {

class AdvertisementProvider;
class LoadingConfig;

// The preload scene's flow: holds "StartScene" back while the loader steps play, builds the root,
// waits for the ad provider, then lets "StartScene" replace the preload scene. A failed start (a
// missing scene or template, a root that cannot be built) is logged and ends the game with code 1; a
// development battle (`game --battle`) whose wave lies past its mode's last ends it with code 2, the
// exit of a wrong command line.
class PreloadSceneInitializer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PreloadSceneInitializer";
    static constexpr std::string_view StartScene = "StartScene";
    // How long the start waits for the ad provider, in unscaled seconds: a provider that never reports
    // must not keep the game on the preload screen.
    static constexpr double AdProviderTimeout = 5;

    engine::Ref<SceneLoaderScreen> _loaderScreen;
    LoaderAnimationConfig _animationConfig;

    void Start() override;

    // Why a development battle of `mode` from `wave` cannot be played with `loading`'s levels (its wave
    // past the mode's last, named, or a mode without levels); empty when it can.
    static std::string DevelopmentBattleProblem(const LoadingConfig& loading, LevelMode mode,
                                                std::int32_t wave);

    // Until the provider reports, at most AdProviderTimeout unscaled seconds; whether it did.
    static engine::Task<bool> WaitForAdProvider(AdvertisementProvider& provider,
                                                engine::CancellationToken token);

    template <class V>
    void Visit(V& v) {
        v("_loaderScreen", _loaderScreen);
        v("_animationConfig", _animationConfig);
    }

private:
    engine::Task<void> Run(engine::CancellationToken token);
    void SetProgress(float progress);
};

}  // namespace game
