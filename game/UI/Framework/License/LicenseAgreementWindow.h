#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/CompanyContactInfoConfig.h"

namespace game {

// The privacy consent of a first launch: the links to the privacy policy ({0}) and the terms of use
// ({1}) and the play button that accepts them.
class LicenseAgreementWindow : public engine::Component,
                               public engine::Injectable<LicenseAgreementWindow>,
                               public IUiWindow<LicenseAgreementWindow>,
                               public IBackButtonHandler,
                               public ILocalizedObject {
public:
    // The back key leaves the consent waiting for its answer.
    void HandleBackButton() override {}
    static constexpr std::string_view TypeName = "LicenseAgreementWindow";

    engine::Ref<engine::Button> playBtn;
    LocalizedTextFormat linkFormat;

    void Inject(ILocalizationManager& localizationManager, CompanyContactInfoConfig& contactInfo);
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }
    // The links are filled each time the window shows.
    void OnShow() override;

    // Completes at the next click of the play button.
    engine::Task<void> AwaitPlayClick(engine::CancellationToken token);
    void Play();

    void OnLanguageChanged(const LocalizationChanged& change) override;

    template <class V>
    void Visit(V& v) {
        v("playBtn", playBtn);
        v("linkFormat", linkFormat);
    }

private:
    ILocalizationManager* _localizationManager = nullptr;
    CompanyContactInfoConfig* _contactInfo = nullptr;
    std::optional<engine::TaskCompletionSource<void>> _play;
};

}  // namespace game
