#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"
#include "game/Core/Audio/ISoundPlayer.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AudioClipReference;
class AudioConfig;
class IResourceProvider;

// Plays sounds and music on pooled audio sources, per transform: a sound starts at most once a frame
// and plays in at most MaxSameSoundsCount copies at once. A sound's source is held for the clip's
// length in scaled time, then returns to its transform's pool; music loops and keeps its source. One
// per scene scope; main thread only.
class AudioPlayer final : public engine::ITickEntry, public engine::IDisposable, public ISoundPlayer {
public:
    enum class AudioType : std::int32_t { Sound = 0, Music = 1 };

    using Interfaces = engine::TypeList<engine::ITickEntry, engine::IDisposable, ISoundPlayer>;
    using Dependencies = engine::TypeList<const AudioConfig&, IResourceProvider&>;
    static constexpr int StartPoolSize = 3;

    // Creates the object "AudioPlayer" in the current scene with StartPoolSize sources.
    AudioPlayer(const AudioConfig& audioConfig, IResourceProvider& resourceProvider);
    ~AudioPlayer() override;

    // The clip the resource provider has under `name`; an unknown name is logged and skipped. `tr`: the
    // object to play on, or null for the player's own.
    void Play(std::string_view name, engine::Transform* tr, AudioType audioType);
    void Play(const std::shared_ptr<const engine::AudioClip>& clip, engine::Transform* tr,
              AudioType audioType);
    void Play(const AudioClipReference& clipRef, engine::Transform* tr, AudioType audioType);
    // A sound effect by name.
    void PlaySound(std::string_view name, engine::Transform* tr) override {
        Play(name, tr, AudioType::Sound);
    }

    // Ends the holds whose time has passed.
    void Tick() override;
    void Dispose() override;

    // The sound name of a clip name: up to its first '-'.
    static std::string_view SoundName(std::string_view clipName);

    // The free sources of a transform (for tests and diagnostics).
    std::size_t FreeSources(engine::Transform* tr) const;
    int Playing(std::string_view soundName) const;
    engine::Transform* Container() const;

private:
    struct Pool {
        engine::Ref<engine::SceneObject> owner;
        std::vector<engine::Ref<engine::AudioSource>> free;
    };
    struct Hold {
        engine::Transform* transform;
        engine::Ref<engine::SceneObject> owner;
        engine::Ref<engine::AudioSource> source;
        std::map<std::string, int, std::less<>>::iterator count;
        double endTime;
    };

    Pool& PoolOf(engine::Transform& tr);
    void CreateAudioSource(engine::Transform* tr);
    engine::AudioSource* TakeSource(engine::Transform& tr);
    std::shared_ptr<const engine::AudioClip> Cached(std::string_view name) const;

    const AudioConfig& _audioConfig;
    IResourceProvider& _resourceProvider;
    engine::Ref<engine::SceneObject> _containerObject;
    engine::Transform* _container = nullptr;
    std::unordered_map<engine::Transform*, Pool> _audioSourcePool;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _soundsCache;
    // The sounds started in the current frame: slots reused frame after frame.
    std::vector<std::string> _audioPerFrame;
    std::size_t _audioPerFrameCount = 0;
    std::int64_t _lastCheckedFrame = -1;
    std::map<std::string, int, std::less<>> _currPlaying;
    std::vector<Hold> _holds;
};

}  // namespace game
