// The interface's per-frame work on a menu-sized canvas: 50 icons (image,
// label, button) on five swipeable pages.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace tb {
namespace {

// Builds the whole menu and runs one frame in its constructor, so the benchmarks time a canvas
// that has already started. `canvas` points into `scene`, which owns it.
struct Menu {
    Menu() {
        SceneObject& root = scene.createObject("Canvas");
        canvas = &root.add<Canvas>();
        SceneObject& view = root.addChild("Pages");
        RectTransform::of(view).stretchToParent();
        view.add<Image>().color = Color::clear();
        auto& scroll = view.add<ScrollRect>();
        scroll.vertical = false;
        scroll.snapToPages = true;
        SceneObject& content = view.addChild("Content");
        scroll.content = &RectTransform::of(content);
        for (int p = 0; p < 5; ++p) {
            SceneObject& page = content.addChild("Page");
            auto& grid = page.add<GridLayoutGroup>();
            grid.cellSize = {300, 340};
            grid.spacing = {30, 30};
            grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            // Ten icons in three columns make four rows, the last with a single icon. The grid
            // takes 3 * 300 + 2 * 30 = 960 by 4 * 340 + 3 * 30 = 1450.
            grid.constraintCount = 3;
            grid.childAlignment = TextAnchor::MiddleCenter;
            for (int i = 0; i < 10; ++i) {
                SceneObject& icon = page.addChild("Icon");
                RectTransform::of(icon);
                icon.add<Image>();
                icon.add<Button>();
                SceneObject& label = icon.addChild("Label");
                RectTransform& lr = RectTransform::of(label);
                // Both anchors sit on the icon's bottom edge and span its full width, so sizeDelta
                // adds nothing across and sets the height to 60.
                lr.anchorMin = {0, 0};
                lr.anchorMax = {1, 0};
                lr.sizeDelta = {0, 60};
                // Numbers run from 1 to 50 across the pages: page 2, icon 4 is "Game 25".
                label.add<Text>("Game " + std::to_string(p * 10 + i + 1)).alignment = TextAnchor::MiddleCenter;
            }
        }
        scene.frame(1.0f / 60.0f);
    }
    Scene scene;
    Canvas* canvas = nullptr;
};

void BM_MenuLayoutAndDraw(benchmark::State& state) {
    Menu menu;
    OverlayList quads;
    for (auto _ : state) {
        // Without this the quads of all iterations would pile up, and the counter below would no
        // longer give the size of one draw.
        quads.clear();
        menu.canvas->drawOverlay(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_MenuLayoutAndDraw);

void BM_MenuRaycast(benchmark::State& state) {
    Menu menu;
    EventSystem& events = eventSystem(menu.scene);
    // The same point is tested each time and the scene stands still, so every iteration does equal
    // work.
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({540, 960}));
}
BENCHMARK(BM_MenuRaycast);

}  // namespace
}  // namespace tb
