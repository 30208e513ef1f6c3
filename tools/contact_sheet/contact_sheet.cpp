// contact_sheet OUT COLUMNS THUMB_WIDTH PICTURE...
// Lays the pictures out in a grid of COLUMNS, each scaled (box filter) to
// THUMB_WIDTH pixels across with its aspect kept, on a dark sheet with thin
// gaps, and writes the sheet to OUT as a PNG. A picture that cannot be read
// leaves its cell dark and is reported on standard error.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/png.h"

namespace {

using tb::Color32;
using tb::Texture;

constexpr int kGap = 8;
constexpr Color32 kSheet{24, 22, 38, 255};

// The average of the source pixels under each thumbnail pixel.
void drawScaled(const Texture& from, Texture& to, int left, int bottom, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const int y0 = y * from.height() / height, y1 = std::max(y0 + 1, (y + 1) * from.height() / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * from.width() / width, x1 = std::max(x0 + 1, (x + 1) * from.width() / width);
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 c = from.getPixel(sx, sy);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            to.setPixel(left + x, bottom + y,
                        Color32{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                static_cast<std::uint8_t>(b / n), 255});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: contact_sheet OUT COLUMNS THUMB_WIDTH PICTURE...\n";
        return 2;
    }
    const std::string out = argv[1];
    const int columns = std::clamp(std::atoi(argv[2]), 1, 100);
    const int thumbWidth = std::clamp(std::atoi(argv[3]), 16, 2048);
    std::vector<std::unique_ptr<Texture>> pictures;
    int thumbHeight = thumbWidth;
    for (int i = 4; i < argc; ++i) {
        std::string error;
        pictures.push_back(tb::loadPng(argv[i], &error));
        if (!pictures.back()) std::cerr << "contact_sheet: " << argv[i] << ": " << error << "\n";
        else if (pictures.size() == 1 || thumbHeight == thumbWidth)
            thumbHeight = std::max(1, thumbWidth * pictures.back()->height() / std::max(1, pictures.back()->width()));
    }
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + columns - 1) / columns;
    Texture sheet(columns * (thumbWidth + kGap) + kGap, rows * (thumbHeight + kGap) + kGap, kSheet);
    for (int i = 0; i < count; ++i) {
        if (!pictures[static_cast<std::size_t>(i)]) continue;
        const int column = i % columns, row = i / columns;
        // Rows run from the top of the sheet down; the texture's rows from the bottom up.
        const int left = kGap + column * (thumbWidth + kGap);
        const int bottom = sheet.height() - (row + 1) * (thumbHeight + kGap);
        drawScaled(*pictures[static_cast<std::size_t>(i)], sheet, left, bottom, thumbWidth, thumbHeight);
    }
    std::string error;
    if (!tb::savePng(sheet, out, &error)) {
        std::cerr << "contact_sheet: cannot write " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}
