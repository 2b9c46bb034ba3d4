/*
 * Explains a failed connection or sign-in and lets a caller await the outcome. SetParameters picks
 * the keys, icon and buttons for the error type, and OnShow then writes the localized texts. The
 * wait completes either through a successful SignIn or through Close, which first runs the device
 * login callback. Both paths and WaitForAuth share the one lazily made source behind Auth.
 */
#include "game/UI/Server/InternetErrorWindow.h"

#include <string>
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Data/CompanyContactInfoConfig.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void InternetErrorWindow::Start() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* signIn = _signInButton.Get())
        signIn->OnClick().AddListener([this] { SignIn().Forget(); }).AddTo(DestroyCancellationToken());
}

// Made by whichever side comes first: if the window is closed before anyone calls WaitForAuth, the
// result is already stored and the later wait completes at once.
engine::TaskCompletionSource<void>& InternetErrorWindow::Auth() {
    if (!_auth) _auth.emplace();
    return *_auth;
}

void InternetErrorWindow::SetParameters(ShowData data) {
    const std::string* title = nullptr;
    const std::string* description = nullptr;
    const std::string* icon = nullptr;
    switch (data.Type) {
        case ErrorType::ErrorConnectingToServer:
            title = &_titleConnectionKey, description = &_descriptionConnectionKey,
            icon = &_noConnectionSprite;
            break;
        case ErrorType::NotLoggedIn:
            title = &_titleAuthKey, description = &_descriptionAuthKey, icon = &_googlePlaySprite;
            break;
        case ErrorType::NotLoggedInIos:
            title = &_titleAuthIosKey, description = &_descriptionAuthIosKey, icon = &_gameCenterSprite;
            break;
        default:
            // Thrown before any member is changed, so the window keeps its previous keys, callback
            // and icon.
            throw engine::ArgumentOutOfRangeException("Unexpected error type: " +
                                                      std::to_string(static_cast<std::int32_t>(data.Type)));
    }
    _loginByDevice = std::move(data.LoginByDevice);
    _titleKey = *title;
    _descriptionKey = *description;
    if (engine::Image* image = _icon.Get()) image->SetSprite(*icon);
    // For the other two types the close button is the only way on. NotLoggedInIos, for example,
    // gets its own texts and icon but no sign-in button.
    if (engine::Button* signIn = _signInButton.Get())
        signIn->GetObject().SetActive(data.Type == ErrorType::NotLoggedIn);
}

// SetParameters only stores the keys, so it must run before this for the title and description to
// match the error.
void InternetErrorWindow::OnShow() {
    SetTexts();
}

void InternetErrorWindow::SetTexts() {
    // Each text is filled independently: a missing widget, an empty title or description key, or
    // absent contact info leaves just that text as it was.
    if (!_localizationManager) return;
    if (engine::Text* text = _titleText.Get(); text && !_titleKey.empty())
        text->SetText(_localizationManager->Localize(_titleKey));
    if (engine::Text* text = _descriptionText.Get(); text && !_descriptionKey.empty())
        text->SetText(_localizationManager->Localize(_descriptionKey));
    if (engine::Text* text = _supportText.Get(); text && _contactInfo)
        text->SetText(StringFormat::Format(_localizationManager->Localize(_supportTextKey),
                                           {_contactInfo->SupportEmail}));
}

engine::Task<void> InternetErrorWindow::WaitForAuth() {
    return Auth().Task();
}

void InternetErrorWindow::Close() {
    // The identity switch is started before the wait completes, so code resumed by WaitForAuth
    // doesn't run ahead of the callback. Destroying the object comes last because the lines above
    // still use its members.
    if (_loginByDevice) _loginByDevice();
    // A Try call, since an earlier successful SignIn may already have completed the source.
    Auth().TrySetResult();
    engine::Destroy(GetObject());
}

// Completes the wait only on success. After a failure the wait stays pending, so the player can
// press sign-in again or close the window. Without an id provider nothing happens.
engine::Task<void> InternetErrorWindow::SignIn() {
    if (!_idProvider) co_return;
    const bool signedIn = co_await _idProvider->AuthenticateManually();
    if (signedIn) {
        Auth().TrySetResult();
        // Only hidden here, whereas Close destroys the object.
        GetObject().SetActive(false);
    } else {
        engine::Log::Warning("The sign-in failed");
        // The window stays for another try; the pop-up says why.
        if (_uiWindowsManager)
            _uiWindowsManager->Show<PopUpWithParams, PopUpWithParams::ShowData>(
                PopUpWithParams::ShowData(_authFailedKey, ""), true);
    }
}

}  // namespace game
