/*
 * Turns a clip name, a clip reference or a loaded clip into a playing audio source. The first two
 * forms look in the clip cache, load on a miss and end in the third, which applies the
 * once-a-frame rule and the copy limit before it starts a source. A started source leaves its
 * transform's free list; for a sound, a hold records when Tick must lower the count and give the
 * source back. Pools, counts and holds are shared by these steps, so Tick has to keep running for
 * sounds to become playable again.
 */
#include "game/Core/Audio/AudioPlayer.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/AudioClipReference.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/Audio/AudioConfig.h"

namespace game {

AudioPlayer::AudioPlayer(const AudioConfig& audioConfig, IResourceProvider& resourceProvider)
    : _audioConfig(audioConfig), _resourceProvider(resourceProvider) {
    engine::SceneObject& object = engine::SceneObject::Create("AudioPlayer");
    _containerObject = engine::Ref<engine::SceneObject>(object);
    _container = &object.GetTransform();
    PoolOf(*_container);
    for (int i = 0; i < StartPoolSize; ++i) CreateAudioSource(_container);
}

AudioPlayer::~AudioPlayer() = default;

// The raw pointer outlives the object it belongs to, so the object's reference decides whether it
// may still be used.
engine::Transform* AudioPlayer::Container() const {
    return _containerObject ? _container : nullptr;
}

// "step-02" gives "step", and a name without a dash is returned whole. The result is a view into
// clipName and lives no longer than it.
std::string_view AudioPlayer::SoundName(std::string_view clipName) {
    const std::size_t dash = clipName.find('-');
    return dash == std::string_view::npos ? clipName : clipName.substr(0, dash);
}

AudioPlayer::Pool& AudioPlayer::PoolOf(engine::Transform& tr) {
    // A new entry has no owner yet, so it also passes through the reset below, which sets one.
    Pool& pool = _audioSourcePool[&tr];
    // A pool left by a transform that died at the same address starts again empty.
    if (!pool.owner || &pool.owner->GetTransform() != &tr) {
        pool.owner = engine::Ref<engine::SceneObject>(tr.GetObject());
        pool.free.clear();
    }
    return pool;
}

void AudioPlayer::CreateAudioSource(engine::Transform* tr) {
    if (!tr) {
        engine::Log::Warning("Audio Player: contrainer transofrm not found");
        return;
    }
    engine::AudioSource& source = tr->GetObject().AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    PoolOf(*tr).free.emplace_back(source);
}

// The chosen source stays in the free list; Play removes it only after starting it, so a play
// refused by the copy limit leaves it available.
engine::AudioSource* AudioPlayer::TakeSource(engine::Transform& tr) {
    Pool& pool = PoolOf(tr);
    // Sources can be destroyed with their object while they wait in the list, so dead ones go
    // before the front is taken.
    std::erase_if(pool.free, [](const engine::Ref<engine::AudioSource>& s) { return !s.IsAlive(); });
    if (pool.free.empty()) CreateAudioSource(&tr);
    return pool.free.empty() ? nullptr : pool.free.front().Get();
}

std::shared_ptr<const engine::AudioClip> AudioPlayer::Cached(std::string_view name) const {
    const auto found = _soundsCache.find(name);
    return found == _soundsCache.end() ? nullptr : found->second;
}

void AudioPlayer::Play(std::string_view name, engine::Transform* tr, AudioType audioType) {
    std::shared_ptr<const engine::AudioClip> clip = Cached(name);
    if (!clip && _resourceProvider.Exist(name)) clip = _resourceProvider.Load<engine::AudioClip>(name);
    if (!clip) {
        engine::Log::Error("Not found clip with name " + std::string(name));
        return;
    }
    // On a cache hit the name is already present and try_emplace changes nothing.
    _soundsCache.try_emplace(std::string(name), clip);
    Play(clip, tr, audioType);
}

void AudioPlayer::Play(const AudioClipReference& clipRef, engine::Transform* tr, AudioType audioType) {
    std::shared_ptr<const engine::AudioClip> clip = Cached(clipRef.ObjectName());
    if (!clip) {
        try {
            clip = clipRef.Load(_resourceProvider);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return;
        }
        if (!clip) {
            engine::Log::Error("Not found clip with name " + clipRef.ObjectName());
            return;
        }
        _soundsCache.try_emplace(clipRef.ObjectName(), clip);
    }
    Play(clip, tr, audioType);
}

void AudioPlayer::Play(const std::shared_ptr<const engine::AudioClip>& clip, engine::Transform* tr,
                       AudioType audioType) {
    if (!clip) return;
    const std::int64_t frame = engine::Time::FrameCount();
    if (frame != _lastCheckedFrame) {
        // Only the count is reset; the strings stay in the vector so their storage can be reused.
        _audioPerFrameCount = 0;
        _lastCheckedFrame = frame;
    }
    const std::string_view soundName = SoundName(clip->Name());
    if (audioType == AudioType::Sound) {
        const auto begin = _audioPerFrame.begin();
        const auto end = begin + static_cast<std::ptrdiff_t>(_audioPerFrameCount);
        // Variants share one sound name: "step-1" and "step-2" in the same frame start only the
        // first. The name is noted before the copy limit is checked, so a refused sound also uses
        // up its turn for the frame.
        if (std::find(begin, end, soundName) != end) return;
        if (_audioPerFrameCount == _audioPerFrame.size()) _audioPerFrame.emplace_back();
        _audioPerFrame[_audioPerFrameCount++].assign(soundName);
    }
    if (!tr) tr = Container();
    if (!tr) {
        engine::Log::Warning("Audio Player: contrainer transofrm not found");
        return;
    }
    engine::AudioSource* source = TakeSource(*tr);
    if (!source) return;
    auto count = _currPlaying.find(soundName);
    // The count covers all transforms together. With a limit of 4, the fourth copy raises it from
    // 3 to 4 and a fifth returns here.
    if (count != _currPlaying.end() && count->second >= _audioConfig.MaxSameSoundsCount()) return;
    if (count == _currPlaying.end()) {
        count = _currPlaying.emplace(std::string(soundName), 1).first;
    } else {
        ++count->second;
    }
    const bool music = audioType == AudioType::Music;
    source->SetClip(clip);
    source->SetOutputGroup(music ? _audioConfig.MusicAudioMixerGroup() : _audioConfig.SoundAudioMixerGroup());
    source->SetLoop(music);
    source->Play();
    // The hold: the source leaves its pool at once; music keeps it and its count for good.
    Pool& pool = PoolOf(*tr);
    std::erase_if(pool.free,
                  [source](const engine::Ref<engine::AudioSource>& s) { return s.Get() == source; });
    if (music) return;
    // The hold keeps a map iterator, which stays valid because inserting into a std::map moves
    // nothing and entries of _currPlaying are never erased, only lowered to zero. A clip of 2.5
    // seconds started at 10 ends at 12.5.
    _holds.push_back(Hold{tr, engine::Ref<engine::SceneObject>(tr->GetObject()),
                          engine::Ref<engine::AudioSource>(*source), count,
                          engine::Time::TimeSinceStart() + clip->Length()});
}

void AudioPlayer::Tick() {
    const double now = engine::Time::TimeSinceStart();
    for (std::size_t i = 0; i < _holds.size();) {
        Hold& hold = _holds[i];
        if (hold.endTime > now) {
            ++i;
            continue;
        }
        --hold.count->second;
        // The count drops even when the object or source is gone, but only a live pair returns to
        // the pool. Checking the owner first keeps the stored transform from being used after its
        // object's end.
        if (hold.owner && hold.source) PoolOf(*hold.transform).free.push_back(hold.source);
        // The last hold fills the freed slot, so i stays put and that hold is examined next.
        hold = _holds.back();
        _holds.pop_back();
    }
}

// Uses find rather than PoolOf, so asking about a transform creates no pool.
std::size_t AudioPlayer::FreeSources(engine::Transform* tr) const {
    const auto found = _audioSourcePool.find(tr);
    return found == _audioSourcePool.end() ? 0 : found->second.free.size();
}

// Expects the shortened name: "step" finds the count, "step-1" does not.
int AudioPlayer::Playing(std::string_view soundName) const {
    const auto found = _currPlaying.find(soundName);
    return found == _currPlaying.end() ? 0 : found->second;
}

void AudioPlayer::Dispose() {
    _audioSourcePool.clear();
    _soundsCache.clear();
}

}  // namespace game
