#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class CompanyContactInfoConfig;
class IIdProvider;
class ILocalizationManager;
class UiWindowsManager;

enum class InternetErrorWindowErrorType : std::int32_t {
    ErrorConnectingToServer = 0,
    NotLoggedIn = 1,
    NotLoggedInIos = 2
};

struct InternetErrorWindowShowData {
    // Switches to the device identity; run when the player closes the window.
    std::function<void()> LoginByDevice;
    InternetErrorWindowErrorType Type = InternetErrorWindowErrorType::ErrorConnectingToServer;
};

// Shown when the platform sign-in failed: the player signs in again (where the platform allows it) or
// closes the window, which switches to the device identity.
class InternetErrorWindow : public engine::Component,
                            public engine::Injectable<InternetErrorWindow>,
                            public IUiWindow<InternetErrorWindow, InternetErrorWindowShowData> {
public:
    static constexpr std::string_view TypeName = "InternetErrorWindow";

    using ErrorType = InternetErrorWindowErrorType;
    using ShowData = InternetErrorWindowShowData;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _signInButton;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _supportText;
    std::string _titleConnectionKey = "InternetErrorWindow_TitleConnection";
    std::string _titleAuthKey = "InternetErrorWindow_Title";
    std::string _titleAuthIosKey = "InternetErrorWindow_TitleAuthIos";
    std::string _descriptionConnectionKey = "InternetErrorWindow_DescriptionConnection";
    std::string _descriptionAuthKey = "InternetErrorWindow_Description";
    std::string _descriptionAuthIosKey = "InternetErrorWindow_DescriptionAuthIos";
    std::string _authFailedKey = "InternetErrorWindow_AuthFailed";
    std::string _noConnectionSprite = "Icon_NoConnection";
    std::string _googlePlaySprite = "Icon_PlatformSignIn";
    std::string _gameCenterSprite = "Icon_PlatformSignInAlt";
    // A format with one argument, the support address.
    std::string _supportTextKey = "InternetErrorWindow_Support";

    void Inject(IIdProvider& idProvider, ILocalizationManager& localizationManager,
                UiWindowsManager& uiWindowsManager, CompanyContactInfoConfig& contactInfo) {
        _idProvider = &idProvider;
        _localizationManager = &localizationManager;
        _uiWindowsManager = &uiWindowsManager;
        _contactInfo = &contactInfo;
    }
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }

    // The sign-in button shows only for NotLoggedIn; each type has its title, description and icon.
    // Throws ArgumentOutOfRangeException "Unexpected error type: {0}" for another type.
    void SetParameters(ShowData data) override;
    void OnShow() override;
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    // Completes when the player signed in through the window or closed it.
    engine::Task<void> WaitForAuth();
    // Runs the switch to the device identity, completes the wait and destroys the window.
    void Close();
    // A manual sign-in; on success the wait completes and the window closes.
    engine::Task<void> SignIn();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_signInButton", _signInButton);
        v("_titleText", _titleText);
        v("_descriptionText", _descriptionText);
        v("_icon", _icon);
        v("_supportText", _supportText);
        v("_titleConnectionKey", _titleConnectionKey);
        v("_titleAuthKey", _titleAuthKey);
        v("_titleAuthIosKey", _titleAuthIosKey);
        v("_descriptionConnectionKey", _descriptionConnectionKey);
        v("_descriptionAuthKey", _descriptionAuthKey);
        v("_descriptionAuthIosKey", _descriptionAuthIosKey);
        v("_authFailedKey", _authFailedKey);
        v("_noConnectionSprite", _noConnectionSprite);
        v("_googlePlaySprite", _googlePlaySprite);
        v("_gameCenterSprite", _gameCenterSprite);
        v("_supportTextKey", _supportTextKey);
    }

private:
    engine::TaskCompletionSource<void>& Auth();

    void SetTexts();

    IIdProvider* _idProvider = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    CompanyContactInfoConfig* _contactInfo = nullptr;
    std::string _titleKey;
    std::string _descriptionKey;
    std::function<void()> _loginByDevice;
    std::optional<engine::TaskCompletionSource<void>> _auth;
};

}  // namespace game
