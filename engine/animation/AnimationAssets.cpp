/*
 * Builds animator controllers and clips from JSON and caches them by name. The TryLoad methods
 * look in the cache, then read the text through the AssetRegistry; the Load methods turn their
 * null result into an exception. JSON goes first into plain form structs, whose Visit methods tie
 * keys to fields, and the runtime objects are built from those. Loading can recurse, as an
 * override controller loads its base and a controller may load clip assets, so _loading marks the
 * controllers being read.
 */
#include "engine/animation/AnimationAssets.h"

#include <optional>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"

namespace engine {
namespace animation_assets {

// Serves both a clip asset and an entry of a controller's "clips". For an asset, TryLoadClip
// replaces the name read here with the asset's own.
struct ClipForm {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformTrack> tracks;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("events", events);
        v("tracks", tracks);
    }
};

struct ParameterForm {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

struct ConditionForm {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    template <class V>
    void Visit(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// The target is kept as a state name here, because its index is known only once the states have
// been added.
struct TransitionForm {
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = false;
    std::vector<ConditionForm> conditions;
    template <class V>
    void Visit(V& v) {
        v("to", to);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("offset", offset);
        v("canTransitionToSelf", canTransitionToSelf);
        v("conditions", conditions);
    }
};

struct StateForm {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<TransitionForm> transitions;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("speedParameter", speedParameter);
        v("transitions", transitions);
    }
};

// Holds either kind of controller document. When base is present only overrides is used with it,
// and the state graph fields are ignored; without a base, overrides is ignored.
struct ControllerForm {
    std::optional<std::string> base;
    std::map<std::string, std::string> overrides;
    std::vector<ParameterForm> parameters;
    std::vector<ClipForm> clips;
    std::string defaultState;
    std::vector<StateForm> states;
    std::vector<TransitionForm> anyStateTransitions;
    template <class V>
    void Visit(V& v) {
        v("base", base);
        v("overrides", overrides);
        v("parameters", parameters);
        v("clips", clips);
        v("defaultState", defaultState);
        v("states", states);
        v("anyStateTransitions", anyStateTransitions);
    }
};

// Moves the name, events and tracks out of the form, so a form can make only one clip. The clip's
// constructor throws on bad data, which callers turn into an error that names the document.
AnimationClipPtr MakeClip(ClipForm& form) {
    return std::make_shared<const AnimationClip>(std::move(form.name), form.length, form.loop,
                                                 std::move(form.events), std::move(form.tracks));
}

}  // namespace animation_assets

using namespace animation_assets;

AnimationAssets& AnimationAssets::Current() {
    AnimationSystem* system = AnimationSystem::TryCurrent();
    if (!system)
        throw InvalidOperationException("Animation assets are read only while an animation system exists");
    return system->Assets();
}

RuntimeAnimatorControllerPtr AnimationAssets::LoadController(std::string_view name) {
    if (auto controller = TryLoadController(name)) return controller;
    throw KeyNotFoundException("Animator controller '" + std::string(name) + "' not found");
}

AnimationClipPtr AnimationAssets::LoadClip(std::string_view name) {
    if (auto clip = TryLoadClip(name)) return clip;
    throw KeyNotFoundException("Animation clip '" + std::string(name) + "' not found");
}

RuntimeAnimatorControllerPtr AnimationAssets::TryLoadController(std::string_view name) {
    // The cache also holds what AddController registered, so a controller made in code wins over a
    // content file of the same name.
    if (auto it = _controllers.find(name); it != _controllers.end()) return it->second;
    AssetRegistry* assets = AssetRegistry::TryCurrent();
    // A missing registry counts as not found. Misses are not cached, so a later call looks again.
    if (!assets) return nullptr;
    const std::string path = "Animators/" + std::string(name) + ".json";
    auto text = assets->ReadText(path);
    if (!text) return nullptr;
    // If A has base B and B has base A, loading A marks A and loads B, which asks for A again. A
    // is not cached yet but is marked, so the load ends here.
    if (_loading.contains(name))
        throw FormatException("Animator controller '" + std::string(name) + "' overrides itself");
    // An override chain that comes back to itself fails instead of recursing.
    struct LoadingMark {
        std::map<std::string, bool, std::less<>>& loading;
        std::string name;
        // Runs on every way out, exceptions included. Without it a controller that failed to load
        // once would be reported as overriding itself on the next try.
        ~LoadingMark() { loading.erase(name); }
    } mark{_loading, std::string(name)};
    _loading.emplace(mark.name, true);
    RuntimeAnimatorControllerPtr controller = ReadController(name, *text, path);
    // Stored only after the whole document has been read, so a failed load leaves no half-built
    // controller in the cache.
    _controllers.insert_or_assign(std::string(name), controller);
    return controller;
}

AnimationClipPtr AnimationAssets::TryLoadClip(std::string_view name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    AssetRegistry* assets = AssetRegistry::TryCurrent();
    if (!assets) return nullptr;
    const std::string path = "Animations/" + std::string(name) + ".json";
    auto text = assets->ReadText(path);
    if (!text) return nullptr;
    const JsonDocument document = JsonDocument::Parse(*text, path);
    ClipForm form;
    JsonReader().Read(document.Root(), form);
    // The asset's name wins over one in the document, so the clip's name matches its cache key and
    // a saved clip field can load it back by that name.
    form.name = std::string(name);
    AnimationClipPtr clip;
    try {
        clip = MakeClip(form);
    } catch (const Exception& e) {
        // The clip's own messages name the clip but not the file, so the path is put in front.
        throw FormatException(path + ": " + e.what());
    }
    _clips.insert_or_assign(std::string(name), clip);
    return clip;
}

void AnimationAssets::AddController(RuntimeAnimatorControllerPtr controller) {
    if (!controller) throw ArgumentNullException("controller");
    _controllers.insert_or_assign(controller->Name(), std::move(controller));
}

void AnimationAssets::AddClip(AnimationClipPtr clip) {
    if (!clip) throw ArgumentNullException("clip");
    _clips.insert_or_assign(clip->Name(), std::move(clip));
}

RuntimeAnimatorControllerPtr AnimationAssets::ReadController(std::string_view name, const std::string& text,
                                                             const std::string& path) {
    const JsonDocument document = JsonDocument::Parse(text, path);
    ControllerForm form;
    JsonReader().Read(document.Root(), form);
    try {
        if (form.base) {
            // Loads the base through the same cache, so the base may itself be an override
            // controller. A missing base surfaces as a FormatException naming this document.
            auto controller = std::make_shared<AnimatorOverrideController>(LoadController(*form.base));
            controller->SetName(std::string(name));
            // Replacements are looked up as clip assets by name; the document's own "clips" are
            // not consulted here.
            for (const auto& [original, replacement] : form.overrides)
                controller->Set(original, LoadClip(replacement));
            return controller;
        }
        auto controller = std::make_shared<AnimatorController>();
        controller->SetName(std::string(name));
        for (const ParameterForm& p : form.parameters)
            controller->AddParameter(p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool);
        // The document's clips go in before the states, so that a state's clip name finds them
        // ahead of an asset of the same name.
        for (ClipForm& clip : form.clips) controller->AddClip(MakeClip(clip));
        // Lookups go by the name's hash as a signed number, so upper values turn negative:
        // 2166136261 becomes -2128831035. The sign of a hash means nothing; only a negative index
        // means not found.
        auto parameterIndex = [&](const std::string& parameter) {
            const int index =
                controller->FindParameter(static_cast<std::int32_t>(AnimationNameHash(parameter)));
            if (index < 0) throw FormatException("no parameter named '" + parameter + "'");
            return index;
        };
        for (const StateForm& s : form.states) {
            int clip = -1;
            if (!s.clip.empty()) {
                // Clips already in the controller come first, including assets added for earlier
                // states; only a name not found there is loaded as an asset.
                clip = controller->FindClip(s.clip);
                if (clip < 0) clip = controller->AddClip(LoadClip(s.clip));
            }
            // An index of -1 stands for no clip or no speed parameter.
            controller->AddState(s.name, clip, s.speed,
                                 s.speedParameter.empty() ? -1 : parameterIndex(s.speedParameter));
        }
        // Turns the names in a transition into indexes. It must run after all parameters and
        // states are added, which also lets a transition lead to a state that stands later in the
        // document.
        auto transition = [&](const TransitionForm& t) {
            AnimatorStateTransition made;
            made.destination = controller->FindState(static_cast<std::int32_t>(AnimationNameHash(t.to)));
            if (made.destination < 0)
                throw FormatException("a transition leads to the unknown state '" + t.to + "'");
            made.hasExitTime = t.hasExitTime;
            made.exitTime = t.exitTime;
            made.duration = t.duration;
            made.offset = t.offset;
            made.canTransitionToSelf = t.canTransitionToSelf;
            for (const ConditionForm& c : t.conditions)
                made.conditions.push_back({c.mode, parameterIndex(c.parameter), c.threshold});
            return made;
        };
        // The position in the form is used as the state's index, so this relies on the states
        // having been added in the same order, with none skipped.
        for (std::size_t i = 0; i < form.states.size(); ++i) {
            for (const TransitionForm& t : form.states[i].transitions)
                controller->AddTransition(static_cast<int>(i), transition(t));
        }
        for (const TransitionForm& t : form.anyStateTransitions)
            controller->AddAnyStateTransition(transition(t));
        if (form.states.empty()) throw FormatException("a controller needs at least one state");
        // An empty name leaves the controller's own default state as it is.
        if (!form.defaultState.empty()) {
            const int state =
                controller->FindState(static_cast<std::int32_t>(AnimationNameHash(form.defaultState)));
            if (state < 0)
                throw FormatException("the default state '" + form.defaultState + "' does not exist");
            controller->SetDefaultState(state);
        }
        return controller;
    } catch (const KeyNotFoundException& e) {
        // These handlers add the document's path. When a clip asset or base is the broken one, its
        // message already carries its own path, so the final text leads from the outer document to
        // the inner one.
        throw FormatException(path + ": " + e.what());
    } catch (const FormatException& e) {
        throw FormatException(path + ": " + e.what());
    } catch (const ArgumentException& e) {
        throw FormatException(path + ": " + e.what());
    }
}

}  // namespace engine
