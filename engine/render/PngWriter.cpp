/*
 * Builds a PNG in memory and can save it to disk. Encode checks the sizes, puts a filter byte
 * before each row, compresses the rows as one zlib stream and wraps header, data and end mark with
 * Chunk. An empty vector is its failure signal, which Write turns into a log line and false before
 * touching the disk.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Appends the value high byte first, the order PNG needs: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length counts the data alone while the checksum covers type and data, so `start` is taken
// after the length is written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // Dividing keeps the check itself from overflowing; it must pass before the next test forms
    // the product.
    if (row > std::numeric_limits<uint32_t>::max() / static_cast<size_t>(height)) return {};
    if (pixels.size() != row * static_cast<size_t>(height)) return {};

    // Each row starts with its filter type (0: none).
    std::vector<uint8_t> raw;
    // A 2x2 RGB image has rows of 6 bytes and needs 14 bytes here.
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    // The bound is the worst case; compress2 replaces packedSize with the bytes it used, and the
    // buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.push_back(8);                         // bits per channel
    header.push_back(channels == 4 ? 6 : 2);     // RGBA or RGB
    header.push_back(0);                         // deflate
    header.push_back(0);                         // adaptive filtering
    header.push_back(0);                         // not interlaced
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::filesystem::path& path, int width, int height, int channels,
                      const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> png = Encode(width, height, channels, pixels);
    if (png.empty()) {
        Debug::LogError(fmt::format("PNG: cannot encode a {}x{} image for '{}'", width, height, path.string()));
        return false;
    }
    // With `ec`, a filesystem error does not throw; a folder that could not be made shows up as a
    // stream that did not open.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Tested after close, so a failed open, write or final flush ends here.
    if (!out) {
        Debug::LogError(fmt::format("PNG: cannot write '{}'", path.string()));
        return false;
    }
    return true;
}

}  // namespace engine
