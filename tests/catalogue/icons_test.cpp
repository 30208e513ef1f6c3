// The fifty menu icons: each has a drawing of its own, in colour, and none
// is painted before the menu can be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/icons/icons.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "tests/support/game_app.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

// The picture part of an icon (above the title), averaged down to 16x16.
std::vector<Color> pictureSignature(const Texture& icon) {
    constexpr int kCells = 16;
    std::vector<Color> cells;
    const int x0 = icon.width() * 22 / 100, x1 = icon.width() * 78 / 100;
    const int y0 = icon.height() * 32 / 100, y1 = icon.height() * 88 / 100;
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            Color sum = Color::clear();
            int n = 0;
            for (int y = y0 + (y1 - y0) * j / kCells; y < y0 + (y1 - y0) * (j + 1) / kCells; ++y)
                for (int x = x0 + (x1 - x0) * i / kCells; x < x0 + (x1 - x0) * (i + 1) / kCells; ++x, ++n)
                    sum = sum + toColor(icon.getPixel(x, y));
            cells.push_back(sum * (1.0f / static_cast<float>(std::max(n, 1))));
        }
    return cells;
}

float difference(const std::vector<Color>& a, const std::vector<Color>& b) {
    float d = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i)
        d += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b);
    return d / static_cast<float>(a.size());
}

TEST(MenuIcons, EveryGameHasAColourfulDrawingOfItsOwn) {
    std::vector<std::vector<Color>> signatures;
    for (const CatalogueEntry& entry : catalogue()) {
        SCOPED_TRACE(entry.title);
        const std::shared_ptr<Texture> icon = assets().texture(entry.icon);
        ASSERT_EQ(icon->width(), 256);
        EXPECT_FALSE(icon->mipmaps);
        // Colours of its own: several distinct hues in the picture, not a
        // white shape on the tile.
        std::set<int> hues;
        for (int y = 80; y < 230; y += 3)
            for (int x = 56; x < 200; x += 3) {
                const Color c = toColor(icon->getPixel(x, y));
                const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
                if (hi - lo < 0.25f) continue;   // greys and whites
                float h = 0.0f;
                if (hi == c.r) h = std::fmod((c.g - c.b) / (hi - lo) + 6.0f, 6.0f);
                else if (hi == c.g) h = (c.b - c.r) / (hi - lo) + 2.0f;
                else h = (c.r - c.g) / (hi - lo) + 4.0f;
                hues.insert(static_cast<int>(h * 2.0f));   // twelve bins
            }
        EXPECT_GE(hues.size(), 2u);
        signatures.push_back(pictureSignature(*icon));
    }
    // No two games share a picture.
    for (std::size_t a = 0; a < signatures.size(); ++a)
        for (std::size_t b = a + 1; b < signatures.size(); ++b)
            EXPECT_GT(difference(signatures[a], signatures[b]), 0.05f)
                << catalogue()[a].title << " and " << catalogue()[b].title << " look alike";
}

TEST(MenuIcons, DrawingsAreFoundByName) {
    const auto names = iconDrawingNames();
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (std::string_view name : names) EXPECT_TRUE(static_cast<bool>(iconDrawing(name))) << name;
    EXPECT_FALSE(static_cast<bool>(iconDrawing("no-such-drawing")));
    // Without a drawing the tile and title still make an icon.
    const Texture bare = menuIcon(iconDrawing("no-such-drawing"), "Title", Color{0.3f, 0.6f, 0.9f, 1});
    EXPECT_EQ(bare.getPixel(128, 160).a, 255);
}

// Icons are pictures made when first drawn: none while the splash and the
// start panel cover the menu, only the first page's once it shows.
TEST(MenuIcons, PaintedOnlyOnceTheMenuCanBeSeen) {
    test::TempFolder folder;
    test::HubApp app(folder.path());
    Scene& scene = app.app().scene();
    auto paintedIcons = [&] {
        OverlayList quads;
        overlayLayers(scene).collect(quads);
        int painted = 0;
        for (const CatalogueEntry& entry : catalogue()) {
            const SceneObject* icon =
                scene.findPath("Canvas/MenuPanel/mainscrollwheel/Content/Page" + std::to_string(entry.menuPosition / 12 + 1) +
                               "/Icon" + std::to_string(entry.number));
            if (icon && icon->get<Image>()->sprite) ++painted;
        }
        return painted;
    };
    app.step();
    EXPECT_EQ(paintedIcons(), 0);   // the splash
    ASSERT_TRUE(app.runToStartPanel(false));
    EXPECT_EQ(paintedIcons(), 0);   // the start panel
    ASSERT_TRUE(app.click("Canvas/StartPanel/PlayButton"));
    app.step();
    EXPECT_EQ(paintedIcons(), 12);  // the first page of the menu

    // The others are painted one a frame while the menu is idle, so a page
    // swiped into view finds its pictures made.
    app.step(static_cast<int>(catalogue().size()) + 1);
    EXPECT_EQ(app.get("AssetWarmer", "iconsPainted"), static_cast<int>(catalogue().size()));
}

}  // namespace
}  // namespace tb
