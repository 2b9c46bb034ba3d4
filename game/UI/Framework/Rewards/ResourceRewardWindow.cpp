/*
 * Shows one granted resource with its icon, name and count, and hides on a button click.
 * SetParameters stores the resource before it asks OnLanguageChanged for the name, so the same
 * method serves later language changes.
 */
#include "game/UI/Framework/Rewards/ResourceRewardWindow.h"

#include "game/UI/Framework/Rewards/RewardPopAnimation.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ResourceRewardWindow::Inject(ISoundPlayer* audioPlayer, ILocalizationManager* localizationManager,
                                  ResourceScalingModule* resourceScalingModule) {
    _audioPlayer = audioPlayer;
    _localizationManager = localizationManager;
    _resourceScalingModule = resourceScalingModule;
}

void ResourceRewardWindow::Start() {
    if (engine::Button* button = _screenButton.Get())
        button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
}

void ResourceRewardWindow::SetParameters(ResourceRewardWindowData parameters) {
    FadeWindowBase::SetParameters(parameters);
    _resource = parameters.Resource;
    OnLanguageChanged({});
    if (engine::Image* icon = _iconImage.Get()) icon->SetSprite(_resource ? _resource->Icon() : nullptr);
    std::int64_t count = parameters.Count;
    // An amount marked as scaled skips this step, which would otherwise scale it twice. The work
    // is done on a local copy that the text then reads, so 50 left unchanged shows as "x 50".
    if (!parameters.Scaled && _resourceScalingModule && _resource)
        _resourceScalingModule->ApplyScaling(_resource, count, true);
    if (engine::Text* text = _countText.Get()) text->SetText(StringFormat::Format("x {0}", {count}));
}

void ResourceRewardWindow::OnLanguageChanged(const LocalizationChanged&) {
    // Without a resource the name text keeps its former content, although the icon is cleared and
    // the count still set.
    if (!_resource || !_localizationManager) return;
    if (engine::Text* name = _nameText.Get()) name->SetText(_localizationManager->Localize(*_resource).first);
}

engine::Tween ResourceRewardWindow::GetShowAnimation() {
    // Falls back to the window's own transform when no content is assigned.
    engine::Transform& content = _content ? static_cast<engine::Transform&>(*_content) : GetTransform();
    return RewardPopAnimation::Make(content, _audioPlayer, _appearSound);
}

}  // namespace game
