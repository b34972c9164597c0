/*
 * Starts the game binary to take screenshots and judges the result from outside: by exit status,
 * error text and the first 24 bytes of the PNG. Both tests look for the no-rendering status first
 * and skip on it, since such a build can neither draw the picture nor reach the write that should
 * fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "app/VelmoraProcess.h"

using app_tests::runVelmora;
using app_tests::TempFolder;

namespace {

constexpr int kNoRenderingSupport = 3;

// PNG stores its integers with the most significant byte first, and shifting gives the same value
// on any host. Bytes 00 00 02 1C become 2 * 256 + 28 = 540. Each byte is widened before its shift,
// because a promoted int could overflow at 24 bits.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(Screenshot, WritesAPortraitPngWithoutADisplayAtTheAskedSize) {
    // The default, a size the scene is drawn at in full, and one taller than the scene's cap.
    const struct {
        std::vector<std::string> size;
        std::uint32_t width, height;
    } cases[] = {{{}, 540, 960}, {{"--window-size", "300x500"}, 300, 500}, {{"--window-size", "360x1400"}, 360, 1400}};
    for (const auto& c : cases) {
        TempFolder data;
        const auto shot = data.path() / "shot.png";
        std::vector<std::string> args{"--screenshot", shot.string(), "--at", "0.5", "--data-dir", data.path().string()};
        args.insert(args.end(), c.size.begin(), c.size.end());
        const auto r = runVelmora(args);
        if (r.status == kNoRenderingSupport) GTEST_SKIP() << "no rendering support in this build: " << r.err;
        ASSERT_EQ(r.status, 0) << r.err;

        std::ifstream in(shot, std::ios::binary);
        // Eight signature bytes, then the chunk's length and type at four bytes each, put the
        // width at offset 16 and the height at 20. A shorter file sets the stream's fail bit.
        std::array<unsigned char, 24> head{};
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        ASSERT_TRUE(in) << "screenshot missing or truncated";
        const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_TRUE(std::equal(signature, signature + 8, head.begin()));
        EXPECT_EQ(bigEndian(&head[16]), c.width);   // IHDR width
        EXPECT_EQ(bigEndian(&head[20]), c.height);  // IHDR height
    }
}

TEST(Screenshot, AFailedWriteExitsOneAndClaimsNothing) {
    TempFolder data;
    // /dev/full can be opened, but writing to it fails for lack of space, so only a program that
    // checks the write itself notices.
    const auto r = runVelmora({"--screenshot", "/dev/full", "--at", "0", "--data-dir", data.path().string()});
    if (r.status == kNoRenderingSupport) GTEST_SKIP() << "no rendering support in this build: " << r.err;
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Screenshot written"), std::string::npos) << r.err;
}

}  // namespace
