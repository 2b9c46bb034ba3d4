/*
 * Shows either an avatar's picture or an instance of a frame's template, depending on the cosmetic
 * type. SetParameters fills the matching holder, switches the other one off and keeps the data,
 * from which OnLanguageChanged picks the title again whenever the language changes. The animation
 * is left to RewardPopAnimation, and a click on the screen button hides the window.
 */
#include "game/UI/Framework/Rewards/CustomizationRewardWindow.h"

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "game/UI/Framework/PlayerInfoEdit/ProfileFrame.h"
#include "game/UI/Framework/Rewards/RewardPopAnimation.h"

namespace game {

namespace {

// Both switches over the type end here, so a type they don't know raises an error instead of
// showing a window without content.
[[noreturn]] void ThrowUnknownCosmetic(CosmeticsType type) {
    throw engine::NotImplementedException("The cosmetics type " + engine::EnumToString(type) +
                                          " has no reward window");
}

}  // namespace

void CustomizationRewardWindow::Inject(ILocalizationManager* localizationManager, ISoundPlayer* audioPlayer,
                                       CustomizationModule* customizationModule, IResourceProvider& resources,
                                       engine::Container& resolver) {
    _localizationManager = localizationManager;
    _audioPlayer = audioPlayer;
    _customizationModule = customizationModule;
    _resources = &resources;
    _resolver = &resolver;
}

void CustomizationRewardWindow::Start() {
    if (engine::Button* button = _screenButton.Get())
        button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
}

void CustomizationRewardWindow::SetParameters(CustomizationRewardWindowData parameters) {
    FadeWindowBase::SetParameters(parameters);
    _data = parameters;
    engine::SceneObject* frameHolder = _frameHolder ? &_frameHolder->GetObject() : nullptr;
    switch (parameters.CosmeticsType) {
        case CosmeticsType::Avatar:
            if (engine::Image* avatar = _avatarImage.Get(); avatar && _customizationModule)
                avatar->SetSprite(_customizationModule->GetAvatar(parameters.Id).Image);
            // Just the holder is switched off: a frame made earlier stays under it, hidden, until
            // the next frame replaces it.
            if (frameHolder) frameHolder->SetActive(false);
            if (engine::SceneObject* holder = _avatarHolder.Get()) holder->SetActive(true);
            break;
        case CosmeticsType::Frame: {
            // The former instance goes at once, before the new one is made, so two frames never
            // share the holder.
            if (engine::SceneObject* old = _frameInstance.Get()) engine::DestroyImmediate(*old);
            _frameInstance.Reset();
            if (_customizationModule && _resources && _frameHolder) {
                const FrameDefinition& frame = _customizationModule->GetFrame(parameters.Id);
                // A frame without a template, or one whose template does not load, leaves the
                // holder empty; the title is still written.
                if (!frame.ProfileFrameTemplate.empty()) {
                    if (auto prototype = _resources->Load<engine::SceneObject>(frame.ProfileFrameTemplate)) {
                        // _resolver needs no check of its own: Inject sets it together with
                        // _resources, which was tested above.
                        engine::SceneObject& instance =
                            engine::Instantiate(*_resolver, *prototype, _frameHolder.Get(), false);
                        if (auto* profileFrame = instance.GetComponent<ProfileFrame>())
                            profileFrame->SetImage(frame.Image);
                        _frameInstance = &instance;
                    }
                }
            }
            if (frameHolder) frameHolder->SetActive(true);
            if (engine::SceneObject* holder = _avatarHolder.Get()) holder->SetActive(false);
            break;
        }
        default:
            ThrowUnknownCosmetic(parameters.CosmeticsType);
    }
    OnLanguageChanged({});
}

void CustomizationRewardWindow::OnLanguageChanged(const LocalizationChanged&) {
    // A language change can come before the first SetParameters, when there is no type to choose a
    // title by.
    if (!_data || !_localizationManager) return;
    std::string key;
    switch (_data->CosmeticsType) {
        case CosmeticsType::Avatar:
            key = "Customization_NewAvatar";
            break;
        case CosmeticsType::Frame:
            key = "Customization_NewFrame";
            break;
        default:
            ThrowUnknownCosmetic(_data->CosmeticsType);
    }
    if (engine::Text* title = _titleText.Get()) title->SetText(_localizationManager->Localize(key));
}

engine::Tween CustomizationRewardWindow::GetShowAnimation() {
    // Without a _content the window's own transform is animated.
    engine::Transform& content = _content ? static_cast<engine::Transform&>(*_content) : GetTransform();
    return RewardPopAnimation::Make(content, _audioPlayer, _appearSound);
}

}  // namespace game
