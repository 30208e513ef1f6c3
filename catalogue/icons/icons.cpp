/*
 * Gathers the drawings of five groups into one list, built on first use, and answers lookups by
 * name and requests for all the names from it.
 */
#include "catalogue/icons/icons.h"

#include <vector>

#include "catalogue/icons/icon_kit.h"

namespace tb {
namespace {

const std::vector<icons::NamedDrawing>& allDrawings() {
    static const std::vector<icons::NamedDrawing> all = [] {
        std::vector<icons::NamedDrawing> v;
        for (auto group : {icons::puzzleDrawings(), icons::creativeDrawings(), icons::throwingDrawings(),
                           icons::toyDrawings(), icons::machineDrawings()})
            v.insert(v.end(), group.begin(), group.end());
        return v;
    }();
    return all;
}

}  // namespace

IconDrawing iconDrawing(std::string_view name) {
    // A linear search for an exact match; if two groups shared a name, the earlier group would
    // win.
    for (const icons::NamedDrawing& d : allDrawings())
        if (d.name == name) return d.draw;
    return {};
}

std::span<const std::string_view> iconDrawingNames() {
    // Static, because the returned span only points into this vector.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const icons::NamedDrawing& d : allDrawings()) v.push_back(d.name);
        return v;
    }();
    return names;
}

}  // namespace tb
