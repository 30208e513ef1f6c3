/*
 * Keeps the list of overlay layers and gathers their quads in drawing order. The list holds plain
 * pointers, so a layer must be removed before it is destroyed.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace tb {

void OverlayLayers::add(OverlayLayer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void OverlayLayers::remove(OverlayLayer& layer) { std::erase(layers_, &layer); }

void OverlayLayers::collect(OverlayList& out) const {
    // Sorting a copy leaves the order of adding intact, which settles ties on later calls.
    std::vector<OverlayLayer*> ordered = layers_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const OverlayLayer* a, const OverlayLayer* b) { return a->overlayOrder() < b->overlayOrder(); });
    for (OverlayLayer* layer : ordered) layer->drawOverlay(out);
}

OverlayLayers& overlayLayers(Scene& scene) {
    if (auto* existing = scene.findSystem<OverlayLayers>()) return *existing;
    return scene.addSystem(std::make_unique<OverlayLayers>());
}

}  // namespace tb
