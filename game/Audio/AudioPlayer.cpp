#include "game/Audio/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void AudioPlayer::Play(std::string_view name, engine::Transform* tr, AudioType audioType) {
    std::shared_ptr<const engine::AudioClip> clip = _audio.TryLoadClip(name);
    if (!clip) {
        engine::Log::Error("Not found clip with name " + std::string(name));
        return;
    }
    engine::AudioSource& source = SourceOn(tr);
    source.SetClip(std::move(clip));
    source.SetLoop(audioType == AudioType::Music);
    source.Play();
}

engine::AudioSource& AudioPlayer::SourceOn(engine::Transform* tr) {
    if (!tr) {
        if (!_container) _container = &engine::SceneObject::Create("AudioPlayer").GetTransform();
        tr = _container.Get();
    }
    engine::SceneObject& object = tr->GetObject();
    for (engine::AudioSource* source : object.GetComponents<engine::AudioSource>()) {
        if (!source->IsPlaying()) return *source;
    }
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
}

}  // namespace game
