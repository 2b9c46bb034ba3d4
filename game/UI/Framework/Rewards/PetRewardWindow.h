/*
 * Declares the pet reward window and its parameters, which describe either a pet or an amount of
 * skin tokens. The constructor used decides which: a non-null pet config takes precedence, and
 * without one the skin name and token count are read. The window keeps the config and the wrapper
 * it fetched as private state, so that texts can be rebuilt on a language change without new
 * parameters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetInfoWrapper.h"
#include "game/Progress/Pets/PetSkinWrapper.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

class PetRewardWindow;

// A granted pet, or tokens of a pet skin.
struct PetRewardWindowData : FadeWindowData<PetRewardWindow, PetRewardWindowData> {
    // The token fields keep their defaults here and are not read as long as the pet is non-null.
    PetRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, const game::PetConfig* pet)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), PetConfig(pet) {}
    // Leaves the pet config null, which is what sends the window into its token mode.
    PetRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, std::string petSkin, std::int64_t tokenCount)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), PetSkin(std::move(petSkin)), TokenCount(tokenCount) {}

    // The type needs its game:: prefix because the member has the same name and hides it inside
    // this struct.
    const game::PetConfig* PetConfig = nullptr;
    std::string PetSkin;
    std::int64_t TokenCount = 0;
};

// The window of a granted pet or pet-skin tokens, with a new-item mark for a first copy; it only fades
// (no animation of its own), and any of its close buttons closes it.
class PetRewardWindow : public FadeWindowBase<PetRewardWindow, PetRewardWindowData>,
                        public INoWindowsWhileThisActive,
                        public engine::Injectable<PetRewardWindow> {
public:
    static constexpr std::string_view TypeName = "PetRewardWindow";

    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Image> _tokenIconImage;
    engine::Ref<engine::Text> _petName;
    engine::Ref<engine::Text> _petTitle;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::SceneObject> _new;
    // Walked once, in Start, so a button added to the list afterwards gets no close listener;
    // empty references are skipped there.
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Inject(ILocalizationManager* localizationManager, PetController* petController,
                PetSkinsModule* petSkinsModule);

    void SetParameters(PetRewardWindowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_previewImage", _previewImage);
        v("_tokenIconImage", _tokenIconImage);
        v("_petName", _petName);
        v("_petTitle", _petTitle);
        v("_countText", _countText);
        v("_new", _new);
        v("_closeButtons", _closeButtons);
    }

private:
    // Shared by both modes: a pet passes its default skin, a token grant the granted skin.
    void ShowPictures(const PetSkinWrapper& skin);

    // Null until Inject runs; each use checks for null, so a missing service leaves its part of
    // the window unfilled.
    ILocalizationManager* _localizationManager = nullptr;
    PetController* _petController = nullptr;
    PetSkinsModule* _petSkinsModule = nullptr;
    // Not owned and not cleared by OnDisable, so the config must stay valid while a language
    // change can still reach the window.
    const PetConfig* _pet = nullptr;
    // At most one of the two wrappers is filled at a time, matching the mode, and neither is after
    // OnDisable.
    std::optional<PetInfoWrapper> _petInfo;
    std::optional<PetSkinWrapper> _skinInfo;
};

}  // namespace game
