/*
 * Runs the two ways out of the poor-connection window: retry hides it, return drops the pending
 * bundles and loads the meta scene. IsShown starts true, turns false in Close and true again in
 * OnShow, so one instance can be shown repeatedly.
 */
#include "game/UI/SceneLoadingConnection/PoorInternetConnectionWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"

namespace game {

void PoorInternetConnectionWindow::Inject(ILevelLoading& idleLoadingModule,
                                          IBundlesToDownloadHolder& bundlesToDownloadHolder) {
    _idleLoadingModule = &idleLoadingModule;
    _bundlesToDownloadHolder = &bundlesToDownloadHolder;
}

void PoorInternetConnectionWindow::Start() {
    if (engine::Button* retry = _retryButton.Get())
        retry->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* back = _returnButton.Get())
        back->OnClick().AddListener([this] { Return(); }).AddTo(DestroyCancellationToken());
}

void PoorInternetConnectionWindow::Close() {
    GetObject().SetActive(false);
    IsShown.SetValue(false);
}

// Leaves IsShown and the object's active state alone; in this class only Close turns them off.
void PoorInternetConnectionWindow::Return() {
    if (_bundlesToDownloadHolder) _bundlesToDownloadHolder->ClearBundlesToDownload();
    if (_idleLoadingModule) _idleLoadingModule->LoadMeta();
}

}  // namespace game
