// The implementations of the header libraries the engine decodes with (images, fonts, glTF), built from
// the system's headers. Only the fuzz and sanitizer builds compile this unit, in place of the system's
// compiled copies, so that libFuzzer's coverage and the sanitizers' checks reach inside the decoders.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>
