/*
 * Starts a real battle offscreen and lets tests play it, photograph it and compare the pictures.
 * The constructor pins the rasteriser, seeds the random numbers, requests the battle through a
 * static and runs frames until FindBattle finds the battle's context and container. The later
 * calls work through the spawner and registry resolved from that container, which are plain
 * pointers, so the methods that can outlast the battle check the context first. Pictures come from
 * the last frame drawn, and UiCover marks the pixels that DifferingShare should leave out.
 */
#include "tests/game/Contexts/Support/DrawnBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuery.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Contexts/BattleContext.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/support/BuiltContentPack.h"

namespace testing_support {
namespace {

// Called while the constructor's member initialiser builds its argument, so the variables are set
// before the engine exists to read them. The final 1 makes setenv replace a value the machine
// already has.
engine::EngineOptions DrawnOptions(int width, int height) {
    // Mesa's software rasteriser, whatever graphics the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    engine::EngineOptions options;
    options.drawOffscreen = true;
    options.screenWidth = width;
    options.screenHeight = height;
    options.contentFolder = BuiltContentPack();
    return options;
}

// Every scene the battle runs in, the persistent one included.
std::vector<engine::Scene*> RunningScenes(engine::SceneSystem& scenes) {
    std::vector<engine::Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    return all;
}

// The same part vector goes into each call without being cleared, so GetComponentsInChildren has
// to replace its contents; otherwise earlier roots' components would be collected again.
template <class T>
std::vector<T*> ActiveComponents(engine::SceneSystem& scenes) {
    std::vector<T*> found;
    std::vector<T*> part;
    for (engine::Scene* scene : RunningScenes(scenes)) {
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            root->GetComponentsInChildren(part, false);
            found.insert(found.end(), part.begin(), part.end());
        }
    }
    return found;
}

}  // namespace

DrawnBattle::DrawnBattle(game::LevelMode mode, int wave, std::uint64_t seed, int width, int height)
    : _world(std::make_unique<HeadlessWorld>(DrawnOptions(width, height))) {
    engine::GlRenderBackend* gpu = _world->Engine().Gpu();
    if (!gpu) throw engine::InvalidOperationException("The engine draws without OpenGL");
    // The environment variables only ask for the driver; this checks which one was really chosen,
    // as pictures from another rasteriser could differ in their pixels.
    if (gpu->RendererName().find("llvmpipe") == std::string::npos)
        throw engine::InvalidOperationException("Drawn battles draw with llvmpipe, not " +
                                                gpu->RendererName());
    // Seeded before any scene loads, so random draws made during loading follow from the seed too.
    engine::Random::InitState(seed);
    // The pipeline keeps the first screen it drew for as the size it scales from; this battle's screen
    // is its own, whatever was drawn before in the process.
    game::KovraRenderPipeline::_defaultResolution = {0, 0};
    game::GameTypes::Register();
    game::SavesManager::Init();
    // Has to be set before the first scene loads, since the start-up flow reads it to go to this
    // battle. It is static, so it stays set until the destructor resets it.
    game::IdleLoadingModule::DevelopmentBattle = game::IdleLoadingModule::DevelopmentStart{mode, wave};
    _world->Engine().Scenes().LoadScene("Preload");
    engine::InputScriptRunner::Options scriptOptions;
    scriptOptions.quitWhenDone = false;
    // The runner acts while the frames below go by, so it has to stay in scope until the wait
    // ends. With quitWhenDone off, the loop keeps running after its last step.
    engine::InputScriptRunner consent(
        _world->Loop(), _world->Engine().Input(), _world->Engine().GetPlatform().GetScreen(),
        engine::InputScript::Parse("wait-shown LicensePlayButton 20\ntap LicensePlayButton\n", "consent"),
        scriptOptions);
    // FindBattle is more than a test: on success it fills the context, scope and scene name that
    // the next lines use. A failed consent step counts as a failed start even when a battle was
    // found.
    const bool started = _world->FramesUntil([this] { return FindBattle(); }, 240);
    if (!started || consent.Failed()) throw std::runtime_error("the development battle did not start");
    _spawner = &_scope->Resolve<game::UnitSpawner>();
    _registry = &_scope->Resolve<game::EnemiesContainer>();
}

DrawnBattle::~DrawnBattle() {
    game::IdleLoadingModule::DevelopmentBattle.reset();
}

// Polled once loading is under way, so each part may still be absent: a root without the context,
// a context without its container, or a container without a spawner all mean "not yet".
bool DrawnBattle::FindBattle() {
    engine::Scene& scene = _world->Engine().Scenes().ActiveScene();
    for (engine::SceneObject* root : scene.GetRootObjects()) {
        auto* context = root->GetComponent<game::BattleContext>();
        engine::Container* container = context ? context->TryGetContainer() : nullptr;
        if (container == nullptr || container->TryResolve<game::UnitSpawner>() == nullptr) continue;
        _context = engine::Ref<game::BattleContext>(context);
        _scope = container;
        _sceneName = scene.Name();
        return true;
    }
    return false;
}

void DrawnBattle::Play(const std::string& steps) {
    engine::InputScriptRunner::Options options;
    options.quitWhenDone = false;
    engine::InputScriptRunner runner(_world->Loop(), _world->Engine().Input(),
                                     _world->Engine().GetPlatform().GetScreen(),
                                     engine::InputScript::Parse(steps, "steps"), options);
    // The limit of 3600 frames is the minute named in the error below, at 60 frames a second. The
    // loop also stops as soon as a step fails, and failure is tested first so that its own message
    // is the one thrown.
    for (int frame = 0; frame < 3600 && !runner.Finished() && !runner.Failed(); ++frame) _world->Frames(1);
    if (runner.Failed()) throw std::runtime_error("a step failed: " + runner.Failure());
    if (!runner.Finished()) throw std::runtime_error("the steps took more than a minute: " + steps);
}

// Both tests are needed: the name alone would also match the same chapter loaded afresh, whose
// context is a different object from the one held here.
bool DrawnBattle::StillInChapter() const {
    return _context.IsAlive() && _world->Engine().Scenes().ActiveScene().Name() == _sceneName;
}

engine::Bitmap DrawnBattle::Picture() {
    engine::Bitmap image;
    if (!_world->Engine().Render().Backend().ReadFrame(image))
        throw engine::InvalidOperationException("The backend keeps no picture");
    return image;
}

// The game moves on by one frame here, so the result is a frame later than a Picture() taken just
// before. Renderers are picked once, ahead of that frame; one created during it is not hidden.
engine::Bitmap DrawnBattle::PictureWithout(const std::function<bool(const engine::Renderer&)>& hide) {
    std::vector<engine::Ref<engine::Renderer>> hidden;
    for (engine::Renderer* renderer : ActiveComponents<engine::Renderer>(_world->Engine().Scenes())) {
        // Those already disabled are passed over, so that the loop at the end does not switch on
        // something the game had turned off.
        if (!renderer->Enabled() || !hide(*renderer)) continue;
        renderer->SetEnabled(false);
        hidden.emplace_back(renderer);
    }
    _world->Frames(1);
    engine::Bitmap picture = Picture();
    // A body that died in that frame may be gone.
    for (const engine::Ref<engine::Renderer>& renderer : hidden) {
        if (engine::Renderer* alive = renderer.Get()) alive->SetEnabled(true);
    }
    return picture;
}

engine::Bitmap DrawnBattle::PictureWithoutTheWorld() {
    return PictureWithout([](const engine::Renderer&) { return true; });
}

// Decided by ancestry, so whatever hangs below a unit's object counts as part of it, while a
// renderer outside that hierarchy does not.
bool DrawnBattle::IsUnitRenderer(const engine::Renderer& renderer) {
    return renderer.GetObject().GetComponentInParent<game::Unit>(true) != nullptr;
}

std::vector<engine::Vector2> DrawnBattle::UnitsOnScreen() const {
    std::vector<engine::Vector2> points;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !_context.IsAlive()) return points;
    std::vector<game::Unit*> units;
    // The cast gives null if the player is not a Unit; the null test in the loop below then skips
    // it.
    units.push_back(dynamic_cast<game::Unit*>(&_scope->Resolve<game::IPlayer>()));
    for (const auto group : {_registry->GetAvailableEnemies(), _registry->GetAvailableChests(),
                             _registry->GetAvailableBosses()}) {
        for (game::IEnemy* enemy : group) units.push_back(enemy);
    }
    const engine::Screen& screen = _world->Engine().GetPlatform().GetScreen();
    for (game::Unit* unit : units) {
        if (!unit || !unit->IsAlive()) continue;
        // Raised by 0.6 so that the point falls on the body and not at the object's origin.
        const engine::Vector3 middle = unit->Transform().Position() + engine::Vector3(0, 0.6f, 0);
        const engine::Vector3 at = camera->WorldToScreenPoint(middle);
        // A point behind the camera can still project to plausible x and y, so depth is tested
        // too. The upper bounds are exclusive: on a screen 720 wide, x = 719.5 stays and 720 is
        // dropped, so a kept point truncates to a valid pixel.
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= static_cast<float>(screen.Width()) ||
            at.y >= static_cast<float>(screen.Height()))
            continue;
        points.emplace_back(at.x, at.y);
    }
    return points;
}

// Marks the whole rectangle of each graphic, see-through parts of its image included, in row order
// with index y * width + x, which is the index DifferingShare reads.
std::vector<bool> DrawnBattle::UiCover() const {
    const engine::Screen& screen = _world->Engine().GetPlatform().GetScreen();
    const int width = screen.Width();
    const int height = screen.Height();
    std::vector<bool> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    for (engine::Graphic* graphic : ActiveComponents<engine::Graphic>(_world->Engine().Scenes())) {
        if (!graphic->IsActiveAndEnabled() || graphic->Depth() < 0) continue;
        // The two alphas multiply: 0.1 and 0.05 give 0.005, which counts as invisible, while 0.5
        // and 0.5 give 0.25 and cover.
        if (graphic->GetColor().a * graphic->Tint().a <= 0.01f) continue;
        if (!engine::UiQuery::IsShown(graphic->GetObject())) continue;
        const std::optional<engine::Rect> rect = engine::UiQuery::ScreenRect(graphic->GetObject());
        if (!rect) continue;
        // Rounds outwards so that partly touched pixels count: x = 10.4 with width 5.2 gives 10
        // and 16, so columns 10 to 15. A rectangle wholly off the screen clamps to equal ends and
        // marks nothing.
        const int x0 = std::clamp(static_cast<int>(std::floor(rect->x)), 0, width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(rect->x + rect->width)), 0, width);
        const int y0 = std::clamp(static_cast<int>(std::floor(rect->y)), 0, height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(rect->y + rect->height)), 0, height);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) cover[static_cast<std::size_t>(y) * width + x] = true;
        }
    }
    return cover;
}

void DrawnBattle::KeepThePlayerAlive() {
    auto* player = dynamic_cast<game::Unit*>(&_scope->Resolve<game::IPlayer>());
    if (player == nullptr || player->Health() == nullptr) throw std::runtime_error("no battle player");
    player->Health()->CanIgnoreDamage = true;
}

// With count 30 and 22 alive it spawns 8 and returns 8; with 35 alive the difference is -5, so it
// spawns none and returns 0. The context is tested first because the registry and spawner pointers
// are no good once the battle is gone.
int DrawnBattle::FillTo(int count) {
    if (!_context.IsAlive()) return 0;
    const int missing = count - _registry->EnemiesCount();
    if (missing > 0) _spawner->SpawnExtraEnemy(game::EnemyTag::Regular, missing, 0);
    return std::max(missing, 0);
}

int DrawnBattle::Alive() const {
    return _context.IsAlive() ? _registry->EnemiesCount() : 0;
}

void DrawnBattle::SetPostEffects(bool on) {
    engine::Camera* main = engine::Camera::Main();
    auto* camera = main ? main->GetComponent<game::KovraRenderCamera>() : nullptr;
    if (!camera) throw std::runtime_error("the battle camera is not a game camera");
    if (on) {
        // Drops the object set by an earlier call with false, so the camera goes back to its
        // shipped settings.
        camera->settings.SetObject(nullptr);
        return;
    }
    std::shared_ptr<game::RenderSettings> shipped =
        camera->settings.Load(_scope->Resolve<game::IResourceProvider>());
    if (!shipped) throw std::runtime_error("the battle camera has no render settings");
    // The effects are cleared on a copy, because the loaded settings are shared and emptying them
    // would change every other holder and leave nothing to go back to.
    auto bare = std::make_shared<game::RenderSettings>(*shipped);
    bare->postProcessing.clear();
    camera->settings.SetObject(std::move(bare));
}

double DifferingShare(const engine::Bitmap& a, const engine::Bitmap& b, const std::vector<bool>& cover,
                      int channelTolerance) {
    if (a.width != b.width || a.height != b.height)
        throw engine::ArgumentException("The pictures differ in size");
    std::size_t open = 0;
    std::size_t differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * a.width + x;
            // An index past the end of cover counts as open, so an empty cover compares the whole
            // picture.
            if (index < cover.size() && cover[index]) continue;
            ++open;
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(p[c]) - int(q[c])));
            // Only the strongest of the three colour differences counts, and it must exceed the
            // tolerance: with 8, channels 50 and 58 match while 50 and 59 differ.
            differing += worst > channelTolerance ? 1 : 0;
        }
    }
    // The share is of open pixels, not of the whole picture: with 4 pixels, 1 covered and 1
    // differing, it is 1/3.
    return open == 0 ? 0.0 : static_cast<double>(differing) / static_cast<double>(open);
}

}  // namespace testing_support
