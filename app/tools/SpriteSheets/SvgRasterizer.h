#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace app {

// Draws SVG files into pixels with librsvg's command-line renderer, several files at a time.
class SvgRasterizer {
public:
    struct Job {
        std::filesystem::path svg;
        int width = 0;
        int height = 0;
    };

    // `program`: the renderer, found on PATH when it has no slash.
    explicit SvgRasterizer(std::string program = "rsvg-convert", int threads = 0);

    // One picture per job, in the jobs' order, each exactly the job's size. Throws engine::IOException
    // naming the file (with the renderer's own message) for a file it cannot draw, and naming the
    // program when it cannot be started.
    std::vector<engine::Bitmap> Rasterize(const std::vector<Job>& jobs) const;
    engine::Bitmap Rasterize(const Job& job) const;

private:
    std::string _program;
    int _threads;
};

}  // namespace app
