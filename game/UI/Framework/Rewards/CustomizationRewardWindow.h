/*
 * Carries a granted cosmetic from the caller to the window. The data struct holds its type and id;
 * SetParameters keeps a copy and looks the id up in the customization module as an avatar or as a
 * frame. Inject has to come first, since without the module and the resource provider no picture
 * or frame is set, and without the localization manager no title.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

// The data struct below passes the window to its base as a template argument, so the name must be
// known here.
class CustomizationRewardWindow;

// A granted avatar or frame.
struct CustomizationRewardWindowData
    : FadeWindowData<CustomizationRewardWindow, CustomizationRewardWindowData> {
    CustomizationRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, game::CosmeticsType type,
                                  std::string id)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), CosmeticsType(type), Id(std::move(id)) {}

    // Named like its type, so inside this struct the bare name means the field; that is why the
    // type is written with its namespace.
    game::CosmeticsType CosmeticsType;
    // Read as an avatar's or a frame's id depending on the type, so the two must be given to
    // match.
    std::string Id;
};

// The window of a granted avatar or frame; a frame is shown as an instance of its profile frame's
// template, made anew for each showing. A tap anywhere closes it.
class CustomizationRewardWindow
    : public FadeWindowBase<CustomizationRewardWindow, CustomizationRewardWindowData>,
      public INoWindowsWhileThisActive,
      public engine::Injectable<CustomizationRewardWindow> {
public:
    static constexpr std::string_view TypeName = "CustomizationRewardWindow";

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Image> _avatarImage;
    engine::Ref<engine::SceneObject> _avatarHolder;
    // Both the parent of the frame's instance and the object switched on for frames and off for
    // avatars.
    engine::Ref<engine::Transform> _frameHolder;
    engine::Ref<engine::RectTransform> _content;
    std::string _appearSound;
    engine::Ref<engine::Button> _screenButton;

    // The provider and the container are references and so have to exist; the localization manager
    // and the customization module may be null and are tested before use.
    void Inject(ILocalizationManager* localizationManager, ISoundPlayer* audioPlayer,
                CustomizationModule* customizationModule, IResourceProvider& resources,
                engine::Container& resolver);

    // Throws NotImplementedException for a cosmetic that is neither an avatar nor a frame.
    void SetParameters(CustomizationRewardWindowData parameters) override;
    void OnLanguageChanged(const LocalizationChanged& message) override;
    engine::Tween GetShowAnimation() override;
    void Start() override;

    // Null until a frame has been made. It is not cleared when the same window is given an avatar
    // afterwards, so it does not tell which kind is on show.
    engine::SceneObject* FrameInstance() const { return _frameInstance.Get(); }

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_titleText", _titleText);
        v("_avatarImage", _avatarImage);
        v("_avatarHolder", _avatarHolder);
        v("_frameHolder", _frameHolder);
        v("_content", _content);
        v("_appearSound", _appearSound);
        v("_screenButton", _screenButton);
    }

private:
    ILocalizationManager* _localizationManager = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    CustomizationModule* _customizationModule = nullptr;
    IResourceProvider* _resources = nullptr;
    engine::Container* _resolver = nullptr;
    // Empty until the first SetParameters, as the data has no default constructor;
    // OnLanguageChanged does nothing until then.
    std::optional<CustomizationRewardWindowData> _data;
    engine::Ref<engine::SceneObject> _frameInstance;
};

}  // namespace game
