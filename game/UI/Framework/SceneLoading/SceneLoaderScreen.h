#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/Bundles/IProgressWithDownloadSize.h"
#include "game/UI/Framework/SceneLoading/LoaderAnimationConfig.h"

namespace game {

class LoadingPhrasesProvider;

// The loader screen of the preload, start and loading scenes: a progress fill, an optional hint phrase
// and an optional downloaded-size text. Scenes with a scope inject the phrases; the preload scene has
// none and shows no phrase. Main thread only.
class SceneLoaderScreen : public engine::Component,
                          public engine::Injectable<SceneLoaderScreen>,
                          public IProgressWithDownloadSize {
public:
    static constexpr std::string_view TypeName = "SceneLoaderScreen";

    engine::Ref<engine::SceneObject> toEnable;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> loadingPhraseText;
    engine::Ref<engine::Text> loadedBytesText;

    void Inject(LoadingPhrasesProvider& loadingPhrasesProvider);

    // Hides the size text and shows the current phrase.
    void Start() override;

    void SetProgress(float progress);
    void Report(float value) override { SetProgress(value); }
    // Shows `sizeText` in the size text; an empty text leaves it as it is.
    void ReportSize(const std::string& sizeText) override;
    // Shows the current phrase when there are a phrase text and phrases; the text is only set when the
    // phrase changed, so an unchanged phrase costs no layout.
    void UpdateLoadingPhrase();
    // Shows `toEnable`, then for each step waits its time in scaled seconds and sets its fill. Throws
    // ArgumentException for a bad step before anything is shown, OperationCanceledException when
    // `token` fires.
    engine::Task<void> LoadingAnimation(const LoaderAnimationConfig& animationConfig,
                                        engine::CancellationToken token);

    float Progress() const;

    template <class V>
    void Visit(V& v) {
        v("toEnable", toEnable);
        v("progressImage", progressImage);
        v("loadingPhraseText", loadingPhraseText);
        v("loadedBytesText", loadedBytesText);
    }

private:
    LoadingPhrasesProvider* _loadingPhrasesProvider = nullptr;
};

}  // namespace game
