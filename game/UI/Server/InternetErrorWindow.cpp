#include "game/UI/Server/InternetErrorWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/Social/IIdProvider.h"

namespace game {

void InternetErrorWindow::Start() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* signIn = _signInButton.Get())
        signIn->OnClick().AddListener([this] { SignIn().Forget(); }).AddTo(DestroyCancellationToken());
}

engine::TaskCompletionSource<void>& InternetErrorWindow::Auth() {
    if (!_auth) _auth.emplace();
    return *_auth;
}

void InternetErrorWindow::SetParameters(ShowData data) {
    _loginByDevice = std::move(data.LoginByDevice);
    if (engine::Button* signIn = _signInButton.Get())
        signIn->GetObject().SetActive(data.Type == ErrorType::NotLoggedIn);
}

engine::Task<void> InternetErrorWindow::WaitForAuth() {
    return Auth().Task();
}

void InternetErrorWindow::Close() {
    if (_loginByDevice) _loginByDevice();
    Auth().TrySetResult();
    engine::Destroy(GetObject());
}

engine::Task<void> InternetErrorWindow::SignIn() {
    if (!_idProvider) co_return;
    const bool signedIn = co_await _idProvider->AuthenticateManually();
    if (signedIn) {
        Auth().TrySetResult();
        GetObject().SetActive(false);
    } else {
        engine::Log::Warning("The sign-in failed");
    }
}

}  // namespace game
