/*
 * Keeps the textures in a list that only grows, so an id is an index and stays valid; a reference
 * from Get may not, since adding a texture can move the list.
 */
#include "engine/ui/UiTextures.h"

namespace engine {

UiTextures::UiTextures() {
    // Must come first to get number 0. It is not in _byName, so Find("White") registers an image
    // asset.
    _textures.push_back({"White", 1, 1, {255}, 0});
}

UiTextureId UiTextures::Find(std::string_view name) {
    if (name.empty()) return kWhiteTexture;
    auto it = _byName.find(name);
    if (it != _byName.end()) return it->second;
    const auto id = static_cast<UiTextureId>(_textures.size());
    _textures.push_back({std::string(name), 0, 0, {}, 0});
    _byName.emplace(std::string(name), id);
    return id;
}

UiTextureId UiTextures::CreateCoverage(std::string name, int width, int height) {
    const auto id = static_cast<UiTextureId>(_textures.size());
    Texture texture;
    texture.name = std::move(name);
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    _textures.push_back(std::move(texture));
    return id;
}

}  // namespace engine
