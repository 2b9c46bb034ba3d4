/*
 * Hides itself on retry and, on return, gives up the listed bundle downloads and loads the meta
 * scene. Inject stores the two services that Return relies on, and Start ties each button to its
 * handler.
 */
#include "game/UI/SceneLoading/Connection/PoorInternetConnectionWindow.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/ResourceSystem/Bundles/IAssetBundleNamesToLoadProvider.h"
#include "game/Levels/Loading/ILevelLoading.h"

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
    // Set after the object is deactivated, so an observer told of the close finds the window
    // already hidden.
    IsShown.SetValue(false);
}

void PoorInternetConnectionWindow::Return() {
    // Clearing comes first, so the abandoned bundles are off the list when the meta load begins.
    if (_bundlesToDownloadHolder) _bundlesToDownloadHolder->ClearBundlesToDownload();
    if (_idleLoadingModule) _idleLoadingModule->LoadMeta();
}

}  // namespace game
