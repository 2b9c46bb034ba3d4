#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class SceneSystem;
class Transform;

// How a scene load treats the scenes already loaded.
enum class LoadSceneMode : std::uint8_t {
    Single,    // unloads every loaded scene (not the persistent one) first
    Additive,  // adds the scene beside them
};

// A set of root objects, owned by the scene system. A running scene calls its objects' callbacks;
// the asset storage (where templates live) holds objects that never run.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // A number that tells scenes apart for the life of the process.
    std::uint32_t Id() const { return _id; }
    bool IsLoaded() const { return _loaded; }
    // True for the scene that keeps DontDestroyOnLoad objects.
    bool IsPersistent() const { return _persistent; }
    // False for the asset storage: its objects never awake, enable or update.
    bool IsRunning() const { return _running; }

    int RootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject& GetRoot(int index) const;
    std::vector<SceneObject*> GetRootObjects() const;

    // A new active object at the root of this scene (its callbacks run at once if the scene runs).
    SceneObject& CreateObject(std::string name = "New Object");

    // The first object at a path of names from a root ("Root/Child/Leaf"), or nullptr.
    SceneObject* FindByPath(std::string_view path) const;

    SceneSystem& System() const { return *_system; }

    // The next of this scene's seeds (never 0), for components that draw a random sequence of their
    // own: the n-th asked in a scene gets the same seed in every run, whatever other scenes did.
    std::uint32_t NextRandomSeed();

    friend bool operator==(const Scene& a, const Scene& b) { return &a == &b; }

private:
    friend class SceneSystem;
    friend struct SceneSystemAccess;
    friend class SceneObject;
    friend class Transform;

    Scene(SceneSystem& system, std::string name, std::uint32_t id, bool running, bool persistent);

    SceneSystem* _system;
    std::string _name;
    std::uint32_t _id;
    bool _running;
    bool _persistent;
    bool _loaded = true;
    std::uint32_t _seedsGiven = 0;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
