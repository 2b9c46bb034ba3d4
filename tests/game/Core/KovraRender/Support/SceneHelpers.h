/*
 * Builds scene objects for the render tests directly in code. The camera, mesh and lamp helpers go
 * through Object(), which creates and places a named object, then add the components and return a
 * reference to the one a test is likely to adjust further. The engine has to be running first,
 * since objects are created in it and meshes come from the current render assets.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderLightCamera.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"

// Scenes for the render pipeline's tests, built in code.
namespace game::test::scene {

// Returns a plain reference, so the caller gets no ownership. Angles are in degrees.
inline engine::SceneObject& Object(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& euler = engine::Vector3(0.0f)) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    return object;
}

// A game camera at `position` turned by `euler`, clearing to `background`, drawn with `settings`
// (none: the default ones) after the pass of `light`.
inline KovraRenderCamera& GameCamera(const std::string& name, const engine::Vector3& position,
                                     std::shared_ptr<RenderSettings> settings,
                                     KovraRenderLightCamera* light = nullptr,
                                     const engine::Vector3& euler = engine::Vector3(0.0f),
                                     const engine::Color& background = engine::Color(0.1f, 0.1f, 0.15f, 1)) {
    engine::SceneObject& object = Object(name, position, euler);
    // The engine camera goes on the same object as the KovraRenderCamera, whose Cam() looks for it
    // there.
    auto& camera = object.AddComponent<engine::Camera>();
    // With SolidColor the pipeline clears colour as well as depth, so the background is a known
    // colour.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    auto& component = object.AddComponent<KovraRenderCamera>();
    // A null pointer skips the call and leaves the component's settings field as it was created.
    if (settings) component.settings.SetObject(std::move(settings));
    // A raw pointer without ownership. Several game cameras may point to the same light camera,
    // and null means there is none.
    component.lightCamera = light;
    return component;
}

// An orthographic light camera at `position` turned by `euler`, seeing `size` units up and down.
inline KovraRenderLightCamera& LightCamera(const std::string& name, const engine::Vector3& position,
                                           const engine::Vector3& euler, float size) {
    engine::SceneObject& object = Object(name, position, euler);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The size is half the visible height: 5 shows 10 units from top to bottom.
    camera.SetOrthographicSize(size);
    // Anything nearer than 1 unit or farther than 40 is clipped, so shadow casters must be placed
    // within that range of the light camera.
    camera.SetNearClipPlane(1);
    camera.SetFarClipPlane(40);
    // A low depth sorts this camera ahead of cameras with a higher one.
    camera.SetDepth(-10);
    return object.AddComponent<KovraRenderLightCamera>();
}

inline engine::MeshRenderer& MeshObject(const std::string& name, const std::string& mesh,
                                        const engine::Vector3& position, engine::MaterialPtr material,
                                        const engine::Vector3& euler = engine::Vector3(0.0f),
                                        const engine::Vector3& scale = engine::Vector3(1.0f)) {
    engine::SceneObject& object = Object(name, position, euler);
    // Object() takes no scale, so it is applied here, after position and rotation.
    object.GetTransform().SetLocalScale(scale);
    // The mesh is found by name, such as "Cube" or "Plane". The filter holds the mesh and the
    // renderer the material, so an object needs both to be drawn.
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::RenderAssets::Current().LoadMesh(mesh));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Position, angles and range are set for each light type alike; a directional light takes its
// direction from `euler`.
inline engine::Light& Lamp(const std::string& name, engine::LightType type, const engine::Vector3& position,
                           const engine::Color& color = engine::Color::White(), float range = 10,
                           const engine::Vector3& euler = engine::Vector3(0.0f)) {
    auto& light = Object(name, position, euler).AddComponent<engine::Light>();
    light.SetType(type);
    light.SetColor(color);
    light.SetRange(range);
    return light;
}

}  // namespace game::test::scene
