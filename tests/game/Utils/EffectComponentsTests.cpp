/*
 * Runs visual effect components frame by frame and checks what they leave behind: shader globals,
 * material offsets, colours, scales, label texts, and objects that are switched off, destroyed or
 * pooled. Objects are built inactive where fields must be set first, and activating them then
 * starts the component. Tests of timed behaviour step the world to just before and just after a
 * deadline, so that a change is seen from both sides. A fade hands back a task whose state tells a
 * finished fade from a cancelled one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Utils/FadeoutObject.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/LookAtCameraXZ.h"
#include "game/Utils/ShaderTimeUpdater.h"
#include "game/Utils/ShotFlash.h"
#include "game/Utils/TextureTileAnimate.h"
#include "game/Utils/TimerForBunker.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/game/Utils/Support/PoolScope.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/HeadlessWorld.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Components of effects and props that draw through the renderers and particle systems, on a
// headless engine (null render backend, 1/60 s frames).
class EffectComponentsTests : public testing::Test {
protected:
    EffectComponentsTests() { engine::Log::SetConsoleEnabled(false); }
    // Some tests stop the clock with a time scale of 0; since the scale and the console switch are
    // static, they are put back here for the next test. This body runs before the members are
    // destroyed, so the engine still exists.
    ~EffectComponentsTests() override {
        engine::Time::SetTimeScale(1);
        engine::Log::SetConsoleEnabled(true);
    }

    // An inactive object: components added to it are configured before they are enabled.
    SceneObject& Inactive(const std::string& name, engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.SetActive(false);
        return object;
    }
    // A looping emitter of 100 particles a second that live 5 s, on an inactive object.
    engine::ParticleSystem& Emitter(SceneObject& object, bool playOnAwake) {
        auto& emitter = object.AddComponent<engine::ParticleSystem>();
        emitter.Main().playOnAwake = playOnAwake;
        emitter.Main().startLifetime = engine::MinMaxCurve(5.0f);
        emitter.Emission().rateOverTime = 100;
        return emitter;
    }
    game::FadeoutParticle& Particle(SceneObject& object, bool playOnAwake, float fadeOutTime = 0.5f) {
        Emitter(object, playOnAwake);
        auto& particle = object.AddComponent<game::FadeoutParticle>();
        particle._fadeOutTime = fadeOutTime;
        return particle;
    }
    // The fixture keeps the container, because the returned reference is only good while the
    // container lives. A second call would replace the container and its pool.
    game::ObjectPool& MakePool() {
        container = game::test::BuildPoolScope(templates);
        return container->Resolve<game::ObjectPool>();
    }

    // Members are destroyed in reverse order: the container first, then the templates it was built
    // from, and the engine last.
    testing_support::HeadlessWorld world;
    game::test::TemplateProvider templates;
    std::unique_ptr<engine::Container> container;
};

TEST_F(EffectComponentsTests, ShaderTimeUpdaterTickedByTheContainerWritesTheUnscaledClock) {
    engine::ContainerBuilder builder;
    // Registered with its interfaces so that the container can tick it; the test itself never
    // calls it.
    builder.Register<game::ShaderTimeUpdater>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    container = builder.Build();
    // Scale 0 stops game time, so a value that still advances must come from the unscaled clock:
    // 20 frames of 1/60 s make about 0.33 s.
    engine::Time::SetTimeScale(0);
    world.Frames(20);
    const float written = engine::Shader::GetGlobalFloat("_UnscaledTime");
    EXPECT_GT(written, 0.3f);
    EXPECT_FLOAT_EQ(written, static_cast<float>(engine::Time::UnscaledTime()));
    EXPECT_EQ(game::ShaderTimeUpdater::UnscaledTime, engine::Shader::PropertyToID("_UnscaledTime"));
}

TEST_F(EffectComponentsTests, TextureTileAnimateScrollsItsOwnMaterialInstanceWithGameTime) {
    auto shared = std::make_shared<engine::Material>(nullptr, "Belt");
    shared->SetTextureScale("_MainTex", {2, 3});
    SceneObject& belt = Inactive("Belt");
    auto& renderer = belt.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    auto& scroll = belt.AddComponent<game::TextureTileAnimate>();
    scroll._scrollSpeed = 2;
    // A second user of the shared material, whose texture must not scroll along.
    SceneObject& other = SceneObject::Create("OtherBelt");
    other.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    belt.SetActive(true);

    world.Frames(30);
    ASSERT_EQ(scroll.rend.Get(), &renderer);
    const engine::MaterialPtr own = renderer.SharedMaterial();
    EXPECT_NE(own, shared);
    const engine::Vector2 offset = own->MainTextureOffset();
    EXPECT_EQ(offset.x, 0.0f);
    // The expected offset is total game time times the speed: half a second at 2 gives about 1.0.
    EXPECT_FLOAT_EQ(offset.y, static_cast<float>(engine::Time::TimeSinceStart()) * 2);
    EXPECT_EQ(own->GetTextureScale("_MainTex"), engine::Vector2(2, 3));
    EXPECT_EQ(shared->MainTextureOffset(), engine::Vector2(0, 0));
    // Game time stands still with the time scale.
    engine::Time::SetTimeScale(0);
    world.Frames(10);
    EXPECT_FLOAT_EQ(own->MainTextureOffset().y, offset.y);
    // Cloning the material every frame would also scroll, but would pile up instances.
    EXPECT_EQ(renderer.SharedMaterial(), own) << "one instance for the renderer's life";
}

TEST_F(EffectComponentsTests, TextureTileAnimateWithoutAMeshRendererLogsAConfigurationError) {
    game::test::LogCapture log;
    SceneObject::Create("Bare").AddComponent<game::TextureTileAnimate>();
    world.Frames(2);
    EXPECT_GE(log.Count(engine::LogType::Exception), 1);
}

TEST_F(EffectComponentsTests, FadeoutParticleStopEndsEmissionLetsParticlesLiveThenSwitchesOff) {
    SceneObject& smoke = Inactive("Smoke");
    game::FadeoutParticle& particle = Particle(smoke, false, 0.5f);
    smoke.SetActive(true);
    engine::ParticleSystem& emitter = *smoke.GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(emitter.IsEmitting()) << "an emitter that does not start by itself is played when enabled";
    world.Frames(10);
    // Ten frames at 100 a second make about 16 particles. They live 5 s, so none dies of age
    // during this test, and a drop in the count would mean that Stop had cleared them.
    const int live = emitter.ParticleCount();
    ASSERT_GT(live, 0);

    engine::Task<void> fade = particle.Stop();
    EXPECT_TRUE(particle.IsStopping());
    EXPECT_FALSE(emitter.IsEmitting());
    world.Seconds(0.4);
    EXPECT_TRUE(smoke.ActiveSelf());
    EXPECT_EQ(emitter.ParticleCount(), live) << "live particles finish their lives";
    EXPECT_FALSE(fade.IsCompleted());
    world.Seconds(0.15);
    EXPECT_FALSE(smoke.ActiveSelf());
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_FALSE(particle.IsStopping());
}

TEST_F(EffectComponentsTests, FadeoutParticleActivateDuringTheFadeCancelsItAndPlaysAgain) {
    for (const bool playOnAwake : {false, true}) {
        SceneObject& smoke = Inactive("Smoke");
        game::FadeoutParticle& particle = Particle(smoke, playOnAwake, 0.5f);
        particle.Activate();
        engine::ParticleSystem& emitter = *smoke.GetComponent<engine::ParticleSystem>();
        EXPECT_TRUE(smoke.ActiveSelf());
        EXPECT_TRUE(emitter.IsEmitting()) << playOnAwake;
        world.Frames(5);
        engine::Task<void> fade = particle.Stop();
        world.Seconds(0.2);
        particle.Activate();
        world.Frames(1);
        EXPECT_TRUE(fade.IsCanceled()) << playOnAwake;
        EXPECT_FALSE(particle.IsStopping());
        // The first fade had 0.3 s left, so after a full second a leftover of it would have
        // switched the object off.
        world.Seconds(1);
        EXPECT_TRUE(smoke.ActiveSelf()) << playOnAwake;
        EXPECT_TRUE(emitter.IsEmitting()) << playOnAwake;
        // A new fade after the cancelled one runs to its end.
        engine::Task<void> second = particle.Stop();
        world.Seconds(0.55);
        EXPECT_TRUE(second.IsCompletedSuccessfully()) << playOnAwake;
        EXPECT_FALSE(smoke.ActiveSelf()) << playOnAwake;
    }
}

TEST_F(EffectComponentsTests, DestroyingTheObjectCancelsAPendingFade) {
    SceneObject& smoke = Inactive("Smoke");
    game::FadeoutParticle& particle = Particle(smoke, true);
    smoke.SetActive(true);
    // The fade lasts the default 0.5 s, so two frames leave it pending when the object goes; its
    // task must end as cancelled and not wait for ever.
    engine::Task<void> fade = particle.Stop();
    world.Frames(2);
    engine::Destroy(smoke);
    world.Frames(2);
    EXPECT_TRUE(fade.IsCanceled());
}

TEST_F(EffectComponentsTests, FadeoutObjectHidesItsVisualFadesItsParticlesThenIsDestroyed) {
    SceneObject& effect = Inactive("Hit");
    // Both children start inactive, so the checks after activation show that the component turned
    // them on.
    SceneObject& visual = Inactive("Visual", &effect.GetTransform());
    SceneObject& smoke = Inactive("Smoke", &effect.GetTransform());
    game::FadeoutParticle& particle = Particle(smoke, false, 0.25f);
    auto& fade = effect.AddComponent<game::FadeoutObject>();
    fade._controlledVisual = visual;
    fade._fadeoutParticle = particle;
    fade._lifeTime = 0.5f;
    effect.SetActive(true);
    EXPECT_TRUE(visual.ActiveSelf());
    EXPECT_TRUE(smoke.ActiveSelf());
    EXPECT_TRUE(smoke.GetComponent<engine::ParticleSystem>()->IsEmitting());

    // A handle that can be asked after the object is gone, when the plain reference would dangle.
    const Ref<SceneObject> ref(effect);
    world.Seconds(0.45);
    EXPECT_TRUE(visual.ActiveSelf());
    EXPECT_FALSE(fade.IsStopping());
    // 0.55 s is past the 0.5 s life time: the visual goes at once, while the object stays for the
    // smoke's 0.25 s fade. At 0.85 s that has passed as well.
    world.Seconds(0.1);
    EXPECT_FALSE(visual.ActiveSelf());
    EXPECT_TRUE(fade.IsStopping());
    EXPECT_TRUE(particle.IsStopping());
    EXPECT_TRUE(ref.IsAlive());
    world.Seconds(0.3);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EffectComponentsTests, FadeoutObjectGoesBackToThePoolAndStartsOverWhenHandedOutAgain) {
    game::ObjectPool& pool = MakePool();
    SceneObject& prototype = engine::SceneSystem::Current().AssetStorage().CreateObject("Spark");
    SceneObject& visual = SceneObject::Create("Visual", &prototype.GetTransform());
    auto& fade = prototype.AddComponent<game::FadeoutObject>();
    fade._controlledVisual = visual;
    fade._lifeTime = 0.2f;
    fade._usesPool = true;

    SceneObject& copy = pool.Get(&prototype);
    SceneObject& copyVisual = copy.GetChild(0);
    EXPECT_TRUE(copyVisual.ActiveSelf());
    world.Seconds(0.25);
    // No particle fade is set, so the copy goes back to the pool as soon as its life time of 0.2 s
    // ends.
    EXPECT_FALSE(copyVisual.ActiveSelf());
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(pool.PooledObjectCount("Spark"), 1u);

    EXPECT_EQ(&pool.Get(&prototype), &copy);
    EXPECT_TRUE(copyVisual.ActiveSelf()) << "handed out anew it shows its visual again";
    // A clock running on from the first use would end it at once; still active after 0.1 s, it has
    // started a new life time.
    world.Seconds(0.1);
    EXPECT_TRUE(copy.ActiveSelf());
    world.Seconds(0.15);
    EXPECT_EQ(pool.PooledObjectCount("Spark"), 1u);
}

TEST_F(EffectComponentsTests, FadeoutObjectReturnsTheNamedComponentWhenOneIsSet) {
    game::ObjectPool& pool = MakePool();
    SceneObject& effect = Inactive("Blast");
    SceneObject& visual = SceneObject::Create("Visual", &effect.GetTransform());
    auto& fade = effect.AddComponent<game::FadeoutObject>();
    fade._controlledVisual = visual;
    fade._lifeTime = 0.1f;
    fade._usesPool = true;
    // With a component named here the return goes to the component pool, so the object count below
    // stays 0.
    fade._returnToPoolAsComponent = fade;
    // The pool is passed in by hand, since this object did not come from a container or pool, and
    // before activation starts the life time.
    fade.Inject(&pool);
    effect.SetActive(true);
    world.Seconds(0.15);
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(pool.PooledComponentCount("Blast"), 1u);
    EXPECT_EQ(pool.PooledObjectCount("Blast"), 0u);
    EXPECT_EQ(&pool.Get<game::FadeoutObject>("Blast"), &fade);
}

TEST_F(EffectComponentsTests, FadeoutObjectWithoutAPoolDestroysEvenWhenAskedToUseOne) {
    SceneObject& effect = Inactive("Blast");
    auto& fade = effect.AddComponent<game::FadeoutObject>();
    fade._controlledVisual = SceneObject::Create("Visual", &effect.GetTransform());
    fade._lifeTime = 0.1f;
    // No Inject call is made in this test, so the flag has no pool to act on and the object is
    // destroyed.
    fade._usesPool = true;
    effect.SetActive(true);
    const Ref<SceneObject> ref(effect);
    world.Seconds(0.15);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EffectComponentsTests, LookAtCameraXZTurnsWithTheCameraAndKeepsItsOwnTilt) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetEulerAngles({30, 70, 0});
    SceneObject& sign = SceneObject::Create("Sign");
    sign.GetTransform().SetEulerAngles({10, 0, 20});
    sign.AddComponent<game::LookAtCameraXZ>();
    world.Frames(1);
    auto expectFacing = [&sign](const Vector3& euler) {
        const engine::Quaternion expected = engine::Euler(euler);
        // A quaternion and its negation are the same rotation, so the absolute dot product is
        // compared: 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(sign.GetTransform().Rotation(), expected)), 1.0f, 1e-5f);
    };
    // Yaw 70 comes from the camera; pitch 10 and roll 20 stay the sign's own, and the camera's
    // pitch of 30 is ignored.
    expectFacing({10, 70, 20});
    cameraObject.GetTransform().SetEulerAngles({0, 200, 15});
    world.Frames(1);
    expectFacing({10, 200, 20});
}

TEST_F(EffectComponentsTests, LookAtCameraXZWithoutAMainCameraLeavesTheRotation) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.GetTransform().SetEulerAngles({10, 40, 20});
    const engine::Quaternion before = sign.GetTransform().Rotation();
    auto& look = sign.AddComponent<game::LookAtCameraXZ>();
    world.Frames(3);
    EXPECT_EQ(look.FollowedCamera(), nullptr);
    // Compared exactly, since even a rewrite through Euler angles could shift the rotation by
    // rounding.
    EXPECT_EQ(sign.GetTransform().Rotation(), before);
}

class ShotFlashTests : public EffectComponentsTests {
protected:
    // Alpha starts at 0 and the scale at 2, so fading in and growth can be read off directly; both
    // scale factors are 0.5.
    game::ShotFlash& Flash(float appear, float disappear) {
        SceneObject& flash = Inactive("Flash");
        flash.GetTransform().SetLocalScale({2, 2, 2});
        auto& sprite = flash.AddComponent<engine::SpriteRenderer>();
        sprite.SetColor({1, 0.5f, 0.25f, 0});
        auto& shot = flash.AddComponent<game::ShotFlash>();
        shot._appearDuration = appear;
        shot._disappearDuration = disappear;
        shot._sprite = sprite;
        shot._maxSaturation = 1;
        shot._scaleOnAppear = 0.5f;
        shot._scaleOnDisappear = 0.5f;
        flash.SetActive(true);
        return shot;
    }
    static engine::Color SpriteColor(game::ShotFlash& shot) {
        return shot.GetObject().GetComponent<engine::SpriteRenderer>()->GetColor();
    }
};

TEST_F(ShotFlashTests, AppearsWithoutBuildingUpItsScaleThenShrinksFrameAfterFrame) {
    game::ShotFlash& shot = Flash(0.2f, 0.3f);
    const float dt = 1.0f / 60;
    world.Frames(1);
    EXPECT_NEAR(SpriteColor(shot).a, dt / 0.2f, 1e-5f);
    // One frame is 1/12 of the appear phase: alpha reaches about 0.083 and the scale 2 * (1 + 0.5
    // / 12), about 2.083.
    EXPECT_NEAR(shot.GetTransform().LocalScale().x, 2 * (1 + 0.5f * dt / 0.2f), 1e-5f);
    world.Frames(5);
    EXPECT_NEAR(SpriteColor(shot).a, 6 * dt / 0.2f, 1e-4f);
    // Growth is taken from the original size each frame, so after six frames alpha is 0.5 but the
    // scale is still 2.083.
    EXPECT_NEAR(shot.GetTransform().LocalScale().x, 2 * (1 + 0.5f * dt / 0.2f), 1e-5f) << "no build-up";
    EXPECT_FLOAT_EQ(SpriteColor(shot).r, 1.0f);
    EXPECT_FLOAT_EQ(SpriteColor(shot).g, 0.5f);

    world.Frames(10);  // past 0.2 s: disappearing
    // Shrinking compounds instead: a frame divides the current scale by this step, about 1.028,
    // hence the cube for three frames.
    const float step = 1 + 0.5f * dt / 0.3f;
    const float before = shot.GetTransform().LocalScale().x;
    const float alphaBefore = SpriteColor(shot).a;
    world.Frames(3);
    EXPECT_NEAR(shot.GetTransform().LocalScale().x, before / (step * step * step), 1e-4f);
    EXPECT_NEAR(SpriteColor(shot).a, alphaBefore - 3 * dt / 0.3f, 1e-4f);
}

TEST_F(ShotFlashTests, IsDestroyedWhenBothPhasesHavePassedWhateverItsAlpha) {
    game::ShotFlash& shot = Flash(0.1f, 0.2f);
    shot._maxSaturation = 0.5f;
    const Ref<SceneObject> ref(shot.GetObject());
    // The phases take 0.1 + 0.2 = 0.3 s, so the object is alive at 0.25 s and gone at 0.35 s.
    world.Seconds(0.25);
    ASSERT_TRUE(ref.IsAlive());
    world.Seconds(0.1);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(ShotFlashTests, APhaseWithoutDurationChangesNothing) {
    game::ShotFlash& shot = Flash(0, 0.5f);
    engine::Time::SetTimeScale(0);  // no time passes: the appear phase of no duration holds
    // Dividing the frame time by the duration would be 0 / 0 here, and the resulting NaN would
    // spoil alpha and scale.
    world.Frames(3);
    EXPECT_EQ(SpriteColor(shot).a, 0.0f);
    EXPECT_EQ(shot.GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(EffectComponentsTests, TimerForBunkerCountsDownOnceASecondThenShowsTheOpenText) {
    SceneObject& bunker = Inactive("Bunker");
    auto& label = bunker.AddComponent<engine::TextRenderer>();
    label.SetText("Opens in ");
    auto& timer = bunker.AddComponent<game::TimerForBunker>();
    timer.TimerLabel = label;
    timer.TimeToOpen = 3;
    // The timer takes the label's text as the prefix of its countdown when it starts, so the text
    // is set before activation.
    bunker.SetActive(true);
    const auto count = [](int value) {
        return "Opens in <color=#FFE200>" + std::to_string(value) + "</color>";
    };

    // The first frame already takes one step, 3 to 2, and the second frame another; from then on a
    // step comes once a second.
    world.Frames(1);
    EXPECT_EQ(timer.startText, "Opens in ");
    EXPECT_EQ(label.Text(), count(2));
    world.Frames(1);
    EXPECT_EQ(label.Text(), count(1)) << "the first scheduled step follows right after the direct one";
    world.Seconds(0.9);
    EXPECT_EQ(label.Text(), count(1));
    world.Seconds(0.2);
    EXPECT_EQ(label.Text(), count(0));
    EXPECT_EQ(timer.TimeToOpen, 0);
    // At 0 the next step shows the open text and leaves TimeToOpen at 0 instead of going negative.
    world.Seconds(1);
    EXPECT_EQ(label.Text(), "<color=green>BUNKER 13 \n OPEN</color=green>");
    EXPECT_EQ(timer.text, label.Text());
    label.SetText("scribbled");
    world.Seconds(1);
    EXPECT_EQ(label.Text(), "<color=green>BUNKER 13 \n OPEN</color=green>") << "rewritten every second";
    EXPECT_EQ(timer.TimeToOpen, 0);
}

TEST_F(EffectComponentsTests, TimerForBunkerWithoutALabelLogsAConfigurationError) {
    game::test::LogCapture log;
    SceneObject::Create("Bunker").AddComponent<game::TimerForBunker>().TimeToOpen = 5;
    world.Frames(3);
    ASSERT_GE(log.Count(engine::LogType::Exception), 1);
    EXPECT_NE(log.Entries().front().message.find("TimerLabel"), std::string::npos);
}
