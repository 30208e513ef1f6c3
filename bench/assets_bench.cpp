// Costs of the asset paths that run while the app plays: laying out a line
// of interface text from the glyph atlas (every frame), and making pictures
// and meshes on first use (a menu icon, every game's icon, a filled outline,
// an extruded shape).
#include <benchmark/benchmark.h>

#include "catalogue/icons/icons.h"
#include "engine/assets/font.h"
#include "engine/assets/menu_icon.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"

namespace tb::bench {
namespace {

void BM_TextLineFromAtlas(benchmark::State& state) {
    Font& font = Font::get();
    const std::u32string text = decodeUtf8("Pop every bubble to finish the toy!");
    GlyphQuad q;
    const Texture* atlas = nullptr;
    for (char32_t c : text) font.glyph(c, 36, q, atlas);   // baked once, outside the loop
    for (auto _ : state) {
        float pen = 0.0f;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (font.glyph(text[i], 36, q, atlas)) benchmark::DoNotOptimize(q);
            pen += font.advance(text[i], 36) + (i + 1 < text.size() ? font.kerning(text[i], text[i + 1], 36) : 0.0f);
        }
        benchmark::DoNotOptimize(pen);
    }
}
BENCHMARK(BM_TextLineFromAtlas);

void BM_MeasureLine(benchmark::State& state) {
    Font& font = Font::get(FontStyle::Bold);
    for (auto _ : state) benchmark::DoNotOptimize(font.measure("Finger Painting", 48));
}
BENCHMARK(BM_MeasureLine);

void BM_OutlinePicture(benchmark::State& state) {
    const Outline heart = heartOutline();
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(outlinePicture(size, size, heart, Color::white()));
}
BENCHMARK(BM_OutlinePicture)->Arg(128)->Arg(256);

void BM_MenuIcon(benchmark::State& state) {
    const Outline star = starOutline();
    for (auto _ : state) benchmark::DoNotOptimize(menuIcon(star, "Darts", Color{0.3f, 0.6f, 0.9f, 1}));
}
BENCHMARK(BM_MenuIcon);

// Every game's icon with its drawing, one after another: the time per icon.
void BM_MenuIconsOfEveryGame(benchmark::State& state) {
    const auto names = iconDrawingNames();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(menuIcon(iconDrawing(names[i]), "Rubik's Cube", Color{0.3f, 0.8f, 0.7f, 1}));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_MenuIconsOfEveryGame);

void BM_ExtrudedOutline(benchmark::State& state) {
    const Outline crown = crownOutline();
    for (auto _ : state) benchmark::DoNotOptimize(extrudeMesh(crown, 0.2f));
}
BENCHMARK(BM_ExtrudedOutline);

}  // namespace
}  // namespace tb::bench
