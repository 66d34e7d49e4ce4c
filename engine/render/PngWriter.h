#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes 8-bit RGB or RGBA images as PNG files (zlib-compressed, no filtering).
class PngWriter {
public:
    // `pixels` holds `height` rows of `width` pixels, top row first, `channels` (3 or 4)
    // bytes each. Empty when the size or the buffer does not fit.
    static std::vector<uint8_t> Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels);
    // Encodes and writes the file (creating its folder); false, with a log line, on failure.
    static bool Write(const std::filesystem::path& path, int width, int height, int channels,
                      const std::vector<uint8_t>& pixels);
};

}  // namespace engine
