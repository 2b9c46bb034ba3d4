#pragma once

#include <string>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class IBundlesToDownloadHolder;
class ILevelLoading;

// Shown while the content downloads cannot reach the server: retry closes the window (the download
// goes on), return gives the downloads up and goes back to the meta scene.
class PoorInternetConnectionWindow : public engine::Component,
                                     public engine::Injectable<PoorInternetConnectionWindow>,
                                     public IUiWindow<PoorInternetConnectionWindow> {
public:
    static constexpr std::string_view TypeName = "PoorInternetConnectionWindow";

    engine::Ref<engine::Button> _returnButton;
    engine::Ref<engine::Button> _retryButton;

    // True when the window is made and whenever it is shown; false once closed.
    engine::ReactiveProperty<bool> IsShown{true};

    void Inject(ILevelLoading& idleLoadingModule, IBundlesToDownloadHolder& bundlesToDownloadHolder);
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override { IsShown.SetValue(true); }

    // Hides the window.
    void Close();
    // Clears the bundles to download and loads the meta scene.
    void Return();

    template <class V>
    void Visit(V& v) {
        v("_returnButton", _returnButton);
        v("_retryButton", _retryButton);
    }

private:
    ILevelLoading* _idleLoadingModule = nullptr;
    IBundlesToDownloadHolder* _bundlesToDownloadHolder = nullptr;
};

}  // namespace game
