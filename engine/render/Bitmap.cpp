#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Exceptions.h"

namespace engine {

Bitmap Bitmap::Decode(std::string_view bytes) {
    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        throw FormatException(std::string("the image cannot be decoded (") + (reason ? reason : "unknown") +
                              ")");
    }
    Bitmap image;
    image.width = width;
    image.height = height;
    image.pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return image;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
        throw ArgumentException("An image of " + std::to_string(width) + "x" + std::to_string(height) +
                                " has no pixels to write");
    // PNG rows run from the top.
    const int stride = width * 4;
    stbi_flip_vertically_on_write(1);
    const int written = stbi_write_png(file.c_str(), width, height, 4, pixels.data(), stride);
    stbi_flip_vertically_on_write(0);
    if (written == 0) throw IOException("Cannot write the image " + file.string());
}

}  // namespace engine
