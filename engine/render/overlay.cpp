/*
 * Gathers quads from registered layers in two passes: down from the top until a layer covers the
 * screen, then back up to append them in drawing order.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace tb {

void OverlayLayers::add(OverlayLayer& layer) {
    // Adding a layer twice keeps its first place.
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void OverlayLayers::remove(OverlayLayer& layer) { std::erase(layers_, &layer); }

void OverlayLayers::collect(OverlayList& out) const {
    std::vector<OverlayLayer*> ordered = layers_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const OverlayLayer* a, const OverlayLayer* b) { return a->overlayOrder() < b->overlayOrder(); });
    // Grows but never shrinks, so the lists keep their capacity between frames.
    if (drawn_.size() < ordered.size()) drawn_.resize(ordered.size());
    std::size_t bottom = ordered.size();
    while (bottom > 0) {
        --bottom;
        OverlayList& list = drawn_[bottom];
        list.clear();
        ordered[bottom]->drawOverlay(list);
        if (ordered[bottom]->coveredScreen()) break;
    }
    // With three layers and the middle one covering, bottom is 1, so lists 1 and 2 are appended.
    for (std::size_t i = bottom; i < ordered.size(); ++i) out.insert(out.end(), drawn_[i].begin(), drawn_[i].end());
}

OverlayLayers& overlayLayers(Scene& scene) {
    if (auto* existing = scene.findSystem<OverlayLayers>()) return *existing;
    return scene.addSystem(std::make_unique<OverlayLayers>());
}

}  // namespace tb
