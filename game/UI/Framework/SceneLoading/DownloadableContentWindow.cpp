/*
 * Shows the download size when the window gets its parameters and turns a button press into an
 * answer. Both buttons take the same two steps: write the answer, then hide the window's object.
 */
#include "game/UI/Framework/SceneLoading/DownloadableContentWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/TextStyles.h"
#include "game/Utils/Extensions/FileSizeExtensions.h"

namespace game {

void DownloadableContentWindow::Start() {
    // The listeners end when the window is destroyed, so a button that outlives it calls nothing.
    if (engine::Button* later = _laterButton.Get())
        later->OnClick().AddListener([this] { Later(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* agree = _agreeButton.Get())
        agree->OnClick().AddListener([this] { Agree(); }).AddTo(DestroyCancellationToken());
}

void DownloadableContentWindow::SetParameters(DownloadableContentParameters parameters) {
    _parameters = parameters;
    const std::string size = FileSizeExtensions::ToByteSize(parameters.Bytes, 1);
    if (engine::Text* text = _fileSizeText.Get()) text->SetText(TextStyles::AccentStyle(size));
    engine::Log::Info("Need to download " + size);
}

void DownloadableContentWindow::Agree() {
    // This write, not the closing, is what answers the asker: a window hidden in another way
    // leaves it waiting until its token fires.
    AgreedToDownload.SetValue(true);
    Close();
}

void DownloadableContentWindow::Later() {
    AgreedToDownload.SetValue(false);
    Close();
}

void DownloadableContentWindow::Close() {
    // Only deactivates the object, so the listeners added in Start stay attached.
    GetObject().SetActive(false);
}

}  // namespace game
