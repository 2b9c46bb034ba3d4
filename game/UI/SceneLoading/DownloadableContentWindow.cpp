/*
 * Asks the player about a download of a given size and publishes the answer through
 * AgreedToDownload. SetParameters fills in the size, then either button sets the answer and hides
 * the window. The listener handles made in Start are kept until OnDestroy.
 */
#include "game/UI/SceneLoading/DownloadableContentWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/TextStyles.h"
#include "game/Utils/Extensions/FileSizeExtensions.h"

namespace game {

void DownloadableContentWindow::Start() {
    if (engine::Button* later = _laterButton.Get())
        _laterListener = later->OnClick().AddListener([this] { Later(); });
    if (engine::Button* agree = _agreeButton.Get())
        _agreeListener = agree->OnClick().AddListener([this] { Agree(); });
}

void DownloadableContentWindow::OnDestroy() {
    // The click handlers capture this, so they have to go before the component does.
    if (engine::Button* later = _laterButton.Get()) later->OnClick().RemoveListener(_laterListener);
    if (engine::Button* agree = _agreeButton.Get()) agree->OnClick().RemoveListener(_agreeListener);
}

void DownloadableContentWindow::SetParameters(DownloadableContentParameters parameters) {
    _parameters = parameters;
    const std::string size = FileSizeExtensions::ToByteSize(parameters.Bytes, 1);
    if (engine::Text* text = _fileSizeText.Get()) text->SetText(TextStyles::AccentStyle(size));
    engine::Log::Info("Need to download " + size);
}

void DownloadableContentWindow::Agree() {
    // Set before hiding, here and in Later, so whoever sees the window closed can already read the
    // answer.
    AgreedToDownload.SetValue(true);
    Close();
}

void DownloadableContentWindow::Later() {
    AgreedToDownload.SetValue(false);
    Close();
}

void DownloadableContentWindow::Close() {
    GetObject().SetActive(false);
}

}  // namespace game
