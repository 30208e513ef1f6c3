// Texture pixels, dirty rectangles, PNG row order and bad picture files;
// mesh blend shapes and normals.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "engine/render/mesh.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

// Follows pictures from pixel writes through dirty tracking and PNG bytes to files on disk, then
// checks mesh normals and blending. The picture tests share these colours: kBlue is half
// transparent, so lost alpha would show in a comparison, and kClear is what blank or outside
// pixels read as. Texture rows count from the bottom and PNG rows from the top, so encoding and
// decoding both have to flip them. The mesh test uses none of this state.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 128};
constexpr Color32 kClear{0, 0, 0, 0};

TEST(Texture, PixelsAndBlocksClipToThePicture) {
    Texture t(4, 3);
    t.setPixel(0, 0, kRed);
    t.setPixel(4, 0, kBlue);   // outside: ignored
    t.setPixel(-1, 2, kBlue);
    EXPECT_EQ(t.getPixel(0, 0), kRed);
    EXPECT_EQ(t.getPixel(9, 9), kClear);
    EXPECT_EQ(t.pixels()[0], kRed);  // row 0 is the bottom row

    const std::vector<Color32> block(4, kBlue);
    t.setPixels({3, 2, 2, 2}, block);  // only (3, 2) lies inside
    EXPECT_EQ(t.getPixel(3, 2), kBlue);
    EXPECT_EQ(t.getPixel(2, 2), kClear);
    // A block read keeps the requested size: two pixels come back although (4, 2) lies outside,
    // and that one reads as kClear.
    const std::vector<Color32> read = t.getPixels({3, 2, 2, 1});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], kBlue);
    EXPECT_EQ(read[1], kClear);

    t.setPixels({0, 0, 2, 2}, std::vector<Color32>(3, kBlue));  // too few pixels: nothing written
    EXPECT_EQ(t.getPixel(1, 1), kClear);
}

TEST(Texture, DirtyRectanglesMergeAndClip) {
    Texture t(64, 32);
    EXPECT_EQ(t.pendingUpload(), (PixelRect{0, 0, 64, 32}));  // a new texture uploads whole
    t.markUploaded();
    EXPECT_TRUE(t.pendingUpload().empty());
    const auto before = t.revision();
    // Clipped to 64x32: x 60..70 ends at 64 and y 28..38 ends at 32, which leaves 4x4.
    t.apply({60, 28, 10, 10});
    EXPECT_EQ(t.pendingUpload(), (PixelRect{60, 28, 4, 4}));
    // The pending area is the smallest rectangle around both: x 2..64 and y 3..32, hence 62 by 29.
    t.apply({2, 3, 4, 5});
    EXPECT_EQ(t.pendingUpload(), (PixelRect{2, 3, 62, 29}));
    t.apply({100, 100, 5, 5});  // wholly outside: nothing changes
    EXPECT_EQ(t.revision(), before + 2);
}

TEST(Png, RoundTripKeepsPixelsAndStoresTheTopRowFirst) {
    Texture t(3, 2);
    t.setPixel(0, 0, kRed);    // bottom left
    t.setPixel(2, 1, kBlue);   // top right, half transparent
    const std::vector<std::uint8_t> bytes = encodePng(t);
    ASSERT_FALSE(bytes.empty());

    int w = 0, h = 0, n = 0;
    stbi_uc* raw = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    ASSERT_NE(raw, nullptr);
    // Four channels were requested, so pixel 2 starts at byte 8 and its blue is byte 10; the red
    // checked next is byte 3 * 4 = 12.
    EXPECT_EQ(raw[(0 * 3 + 2) * 4 + 2], 255);  // file row 0 is the top row: blue at its right end
    EXPECT_EQ(raw[(1 * 3 + 0) * 4 + 0], 255);  // file row 1 is the bottom row: red at its left end
    stbi_image_free(raw);

    std::unique_ptr<Texture> back = decodePng(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    // std::equal gets no end for the second range, so the size checks above must stop the test
    // first if the sizes differ.
    EXPECT_TRUE(std::equal(t.pixels().begin(), t.pixels().end(), back->pixels().begin()));
}

TEST(Png, UnreadableBytesGiveNoTextureAndAReason) {
    const std::vector<std::uint8_t> good = encodePng(Texture(8, 8, kRed));
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'n', 'o', 't', ' ', 'p', 'n', 'g'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
        // A 1x1 picture whose second compressed chunk never ends: decoded
        // unchecked, its output buffer grows to 2 GB before the decode fails.
        {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
         0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00,
         0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xa8, 0x07, 0x00, 0x00, 0x81, 0x67, 0x00,
         0x80, 0xd3, 0x94, 0x53, 0x4a, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xa8, 0x07,
         0x00, 0x00, 0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
        // A picture in another format the decoder knows (a 1x1 grey PNM): only PNG is read.
        {'P', '5', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 0x80},
        // A header that asks for a picture of 100000 x 100000.
        {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
         0x01, 0x86, 0xa0, 0x00, 0x01, 0x86, 0xa0, 0x08, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_EQ(decodePng(bytes, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Png, FilesSaveAndLoadAndAFailedSaveLeavesNothing) {
    test::TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    Texture t(5, 4, kBlue);
    std::string error;
    ASSERT_TRUE(savePng(t, folder / "picture.png", &error)) << error;
    std::unique_ptr<Texture> back = loadPng(folder / "picture.png", &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->getPixel(4, 3), kBlue);
    EXPECT_FALSE(std::filesystem::exists(folder / "picture.png.tmp"));

    // The folder was never created, and savePng reports that instead of creating it.
    EXPECT_FALSE(savePng(t, folder / "missing" / "picture.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(loadPng(folder / "absent.png", &error), nullptr);
}

TEST(Mesh, BlendShapesWeighFromZeroToHundredAndNormalsFaceTheFront) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // clockwise seen from -Z
    m.indices = {0, 1, 2};
    m.blendShapes.push_back({"lift", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}, {}});
    m.recalculateNormals();
    m.changed();
    ASSERT_TRUE(m.valid());
    // (0, 1, 0) x (1, 0, 0) = (0, 0, -1), so this index order gives a normal towards -Z.
    EXPECT_FLOAT_EQ(m.normals[0].z, -1.0f);
    EXPECT_FLOAT_EQ(m.bounds().max().y, 1.0f);

    const struct {
        float weight, y;
    } cases[] = {{0, 1}, {50, 2}, {100, 3}, {250, 3}, {-20, 1}};
    // Vertex 1 rests at y 1 and the shape adds 2 at weight 100, so 50 gives 1 + 0.5 * 2 = 2.
    // Weights 250 and -20 clamp to 100 and 0.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(m.blendedVertices({c.weight})[1].y, c.y) << c.weight;
    EXPECT_EQ(m.blendShapeIndex("lift"), 0);
    EXPECT_EQ(m.blendShapeIndex("none"), -1);

    m.indices = {0, 1, 7};
    EXPECT_FALSE(m.valid());
}

}  // namespace
}  // namespace tb
