/*
 * Keeps the observable avatar and frame selection and the state record in step. With a lazy state
 * the record is first read in Start; with its own state the module subscribes at once and Start
 * does nothing.
 */
#include "game/Meta/Customization/CustomizationModule.h"

#include "engine/core/Log.h"

namespace game {

CustomizationModule::CustomizationModule() : _ownState(std::make_unique<CustomizationState>()) {
    KeepSelection();
}

CustomizationModule::CustomizationModule(LazyState<CustomizationState>& state) : _state(&state) {
    engine::Log::Info("Create module: game::CustomizationModule");
}

void CustomizationModule::Start() {
    if (!_state) return;
    const CustomizationState& saved = State();
    // Values are set before KeepSelection subscribes, so loading does not mark the record as
    // changed.
    CurrentAvatar.SetValue(AvatarData{saved.CurrentAvatar});
    CurrentFrame.SetValue(FrameData{saved.CurrentFrame});
    KeepSelection();
}

void CustomizationModule::KeepSelection() {
    _avatarKept = CurrentAvatar.Subscribe([this](const AvatarData& avatar) {
        State().CurrentAvatar = avatar.Id;
        State().SetChanged();
    });
    _frameKept = CurrentFrame.Subscribe([this](const FrameData& frame) {
        State().CurrentFrame = frame.Id;
        State().SetChanged();
    });
}

}  // namespace game
