/*
 * Encodes small pictures and takes the PNG apart again by hand: signature, chunk lengths,
 * checksums, header fields and the inflated rows. Reading the bytes without the engine's help
 * means that a mistake in the encoder cannot be hidden by a matching one in a decoder. A second
 * test covers input that must be refused, both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/PngWriter.h"
#include "tests/support/World.h"

namespace engine {

namespace {

// Reads four bytes, highest first, as PNG stores its numbers: 0, 0, 1, 2 gives 258. The caller
// must make sure that at + 3 lies inside the buffer.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

}  // namespace

TEST(PngWriter, WritesChunksThatCheckAndPixelsThatInflateBack) {
    for (int channels : {3, 4}) {
        const int w = 3;
        const int h = 2;
        std::vector<uint8_t> pixels;
        // The cast keeps the low eight bits, so i = 7 gives 259 - 256 = 3. The at most 24 values
        // all differ, and a swapped channel or row therefore shows.
        for (int i = 0; i < w * h * channels; ++i) pixels.push_back(static_cast<uint8_t>(i * 37));
        std::vector<uint8_t> png = PngWriter::Encode(w, h, channels, pixels);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ((std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}),
                  std::vector<uint8_t>(png.begin(), png.begin() + 8));
        size_t at = 8;
        std::vector<std::string> types;
        std::vector<uint8_t> idat;
        // A chunk takes at least 12 bytes: length, type and checksum of four each, with no data.
        while (at + 12 <= png.size()) {
            uint32_t length = Get32(png, at);
            std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
            types.push_back(type);
            // The checksum covers the type and the data but not the length field, hence the start
            // at + 4 and the four extra bytes.
            uLong crc = crc32(0L, png.data() + at + 4, length + 4);
            EXPECT_EQ(crc, Get32(png, at + 8 + length)) << type;
            if (type == "IHDR") {
                EXPECT_EQ(uint32_t(w), Get32(png, at + 8));
                EXPECT_EQ(uint32_t(h), Get32(png, at + 12));
                EXPECT_EQ(8, png[at + 16]);
                // In a PNG header colour type 6 is RGB with alpha and 2 is plain RGB.
                EXPECT_EQ(channels == 4 ? 6 : 2, png[at + 17]);
            }
            if (type == "IDAT") idat.insert(idat.end(), png.begin() + static_cast<long>(at) + 8,
                                            png.begin() + static_cast<long>(at + 8 + length));
            at += 12 + length;
        }
        EXPECT_EQ(png.size(), at);
        EXPECT_EQ((std::vector<std::string>{"IHDR", "IDAT", "IEND"}), types);
        // Each row starts with one filter byte, so three channels need (3 * 3 + 1) * 2 = 20 bytes.
        std::vector<uint8_t> raw(static_cast<size_t>((w * channels + 1) * h));
        uLongf rawSize = raw.size();
        ASSERT_EQ(Z_OK, uncompress(raw.data(), &rawSize, idat.data(), idat.size()));
        ASSERT_EQ(raw.size(), rawSize);
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(0, raw[static_cast<size_t>(y * (w * channels + 1))]) << "no filter";
            for (int x = 0; x < w * channels; ++x) {
                EXPECT_EQ(pixels[static_cast<size_t>(y * w * channels + x)],
                          raw[static_cast<size_t>(y * (w * channels + 1) + 1 + x)]);
            }
        }
    }
}

TEST(PngWriter, RefusesSizesThatDoNotFitTheBuffer) {
    EXPECT_TRUE(PngWriter::Encode(0, 1, 3, {}).empty());
    EXPECT_TRUE(PngWriter::Encode(2, 2, 3, std::vector<uint8_t>(11)).empty());
    EXPECT_TRUE(PngWriter::Encode(2, 2, 2, std::vector<uint8_t>(8)).empty());
    // -1 * -1 * 3 is 3, which matches the buffer, so the signs themselves must be checked.
    EXPECT_TRUE(PngWriter::Encode(-1, -1, 3, std::vector<uint8_t>(3)).empty());
    testing::World world;
    auto path = world.dataDir() / "shots" / "a.png";
    EXPECT_FALSE(PngWriter::Write(path, 2, 2, 3, std::vector<uint8_t>(3)));
    EXPECT_TRUE(world.log().Contains(LogType::Error, "cannot encode"));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(PngWriter::Write(path, 1, 1, 3, {1, 2, 3}));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(PngWriter::Encode(1, 1, 3, {1, 2, 3}).size(), bytes.size());
}

}  // namespace engine
