/*
 * Drives the loader screen's widgets, skipping those whose reference is empty. Progress comes from
 * Report or from the steps of LoadingAnimation; both end in SetProgress, so the last write wins.
 * Start shows the first phrase, and later changes appear only when UpdateLoadingPhrase is called
 * again.
 */
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"

#include "engine/async/Delay.h"
#include "game/UI/Framework/SceneLoading/LoadingPhrasesProvider.h"

namespace game {

void SceneLoaderScreen::Inject(LoadingPhrasesProvider& loadingPhrasesProvider) {
    _loadingPhrasesProvider = &loadingPhrasesProvider;
}

void SceneLoaderScreen::Start() {
    if (engine::Text* size = loadedBytesText.Get()) size->GetObject().SetActive(false);
    UpdateLoadingPhrase();
}

void SceneLoaderScreen::SetProgress(float progress) {
    if (engine::Image* image = progressImage.Get()) image->SetFillAmount(progress);
}

float SceneLoaderScreen::Progress() const {
    const engine::Image* image = progressImage.Get();
    // Progress is stored in the image alone, so without one this stays 0 whatever was set.
    return image ? image->FillAmount() : 0;
}

void SceneLoaderScreen::ReportSize(const std::string& sizeText) {
    engine::Text* size = loadedBytesText.Get();
    if (!size || sizeText.empty()) return;
    size->GetObject().SetActive(true);
    size->SetText(sizeText);
}

void SceneLoaderScreen::UpdateLoadingPhrase() {
    engine::Text* text = loadingPhraseText.Get();
    // The provider is null until Inject has run, so Start shows a phrase only when injection came
    // first.
    if (!text || !_loadingPhrasesProvider) return;
    const std::string& phrase = _loadingPhrasesProvider->GetNextPhrase();
    if (phrase != text->GetText()) text->SetText(phrase);
}

engine::Task<void> SceneLoaderScreen::LoadingAnimation(const LoaderAnimationConfig& animationConfig,
                                                       engine::CancellationToken token) {
    // The config is held by reference across the waits, so it must outlive the task.
    animationConfig.Validate();
    if (engine::SceneObject* shown = toEnable.Get()) shown->SetActive(true);
    for (const LoaderAnimationSetting& setting : animationConfig.loaderSettings) {
        // The waits add up: steps of 0.5 s and 1 s set their fills at about 0.5 s and 1.5 s.
        co_await engine::Delay(setting.Time, engine::DelayType::Scaled, token);
        SetProgress(setting.Progress);
    }
}

}  // namespace game
