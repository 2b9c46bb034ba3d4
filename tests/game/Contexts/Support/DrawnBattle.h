#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Ref.h"
#include "game/Data/LevelMode.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
class Container;
class Renderer;
}  // namespace engine

namespace game {
class BattleContext;
class EnemiesContainer;
class UnitSpawner;
}  // namespace game

namespace testing_support {

// The shipped game started as `game --headless --battle MODE:WAVE --seed N --size WxH --screenshot`
// plays it, drawn offscreen by OpenGL on Mesa's software rasteriser (llvmpipe, pinned): the content
// pack the build assembles, the consent accepted, the chapter scene loaded and its waves running.
// Throws std::runtime_error when the battle does not start, InvalidOperationException without llvmpipe.
class DrawnBattle {
public:
    DrawnBattle(game::LevelMode mode, int wave, std::uint64_t seed, int width, int height);
    ~DrawnBattle();

    HeadlessWorld& World() { return *_world; }
    void Frames(int count = 1) { _world->Frames(count); }
    void Seconds(double seconds) { _world->Seconds(seconds); }
    // Plays the input script `steps` (taps, waits, checks, as `--script` reads them) to its end; throws
    // std::runtime_error naming the failure when a step fails or it takes more than a minute.
    void Play(const std::string& steps);
    // Whether the chapter scene the battle started in is still the one played.
    bool StillInChapter() const;

    // The last frame drawn, rows from the bottom.
    engine::Bitmap Picture();
    // Draws the next frame with the renderers `hide` picks hidden, then shows them again; the picture.
    engine::Bitmap PictureWithout(const std::function<bool(const engine::Renderer&)>& hide);
    // The next frame with every renderer of the world hidden: the camera's clear colour through its
    // post effects, and the UI over it.
    engine::Bitmap PictureWithoutTheWorld();
    // The renderers of the player's and the enemies' bodies (their effects and shots included).
    static bool IsUnitRenderer(const engine::Renderer& renderer);
    // Where the player's and the live enemies' bodies are on the screen (pixels from the bottom-left),
    // those whose middle is in front of the camera and inside the screen.
    std::vector<engine::Vector2> UnitsOnScreen() const;
    // The pixels (rows from the bottom) covered by a UI graphic drawn in the last frame, with some
    // opacity: the HUD and whatever window is open.
    std::vector<bool> UiCover() const;

    // The player takes no damage from now on.
    void KeepThePlayerAlive();
    // Spawns regular enemies until `count` are alive; how many it spawned.
    int FillTo(int count);
    int Alive() const;
    // Draws the battle camera with or without the post effects of its render settings.
    void SetPostEffects(bool on);

private:
    bool FindBattle();

    std::unique_ptr<HeadlessWorld> _world;
    engine::Ref<game::BattleContext> _context;
    engine::Container* _scope = nullptr;
    std::string _sceneName;
    game::UnitSpawner* _spawner = nullptr;
    game::EnemiesContainer* _registry = nullptr;
};

// Of the pixels that `cover` leaves out, the share that differ between `a` and `b` by more than
// `channelTolerance` in a colour channel; 0 when it leaves none out.
double DifferingShare(const engine::Bitmap& a, const engine::Bitmap& b, const std::vector<bool>& cover,
                      int channelTolerance);

}  // namespace testing_support
