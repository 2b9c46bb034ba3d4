#pragma once

#include <string_view>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderServices.h"

namespace game {

class KovraRenderPipelineConfig;

// Makes the shipped pipeline asset the one the engine draws with, for the life of its scope: at
// initialisation it loads "KovraRenderPipelineConfig" (its enumeration fields checked), binds it to
// the services and hands it to the render system; disposed, the pipelines made from it stop drawing.
// Without the asset the engine's default pipeline keeps drawing (logged).
class KovraRenderPipelineActivation final : public engine::IInitializeEntry, public engine::IDisposable {
public:
    static constexpr std::string_view PipelineAssetName = "KovraRenderPipelineConfig";
    using Interfaces = engine::TypeList<engine::IInitializeEntry, engine::IDisposable>;

    explicit KovraRenderPipelineActivation(const KovraRenderServices& services) : _services(services) {}

    void Initialize() override;
    void Dispose() override;

    KovraRenderPipelineConfig* Config() const { return _config.get(); }

private:
    KovraRenderServices _services;
    std::shared_ptr<KovraRenderPipelineConfig> _config;
};

}  // namespace game
