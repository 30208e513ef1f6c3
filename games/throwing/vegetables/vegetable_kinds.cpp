/*
 * Holds the fixed table of vegetable shapes and colours that the slice meshes are generated from.
 */
#include "games/throwing/vegetables/vegetable_kinds.h"

namespace tb {
namespace {

SectionedShape shape(int slices, float startRadius, float endRadius, float bulge, Color rind, Color flesh) {
    // Every kind shares the 12, so the table lists only what differs between vegetables.
    return {slices, 12.0f, startRadius, endRadius, bulge, rind, flesh};
}

}  // namespace

const std::vector<VegetableKind>& vegetableKinds() {
    // A local static is built on the first call, so the table is ready even for callers running
    // during start-up, and references into it stay valid.
    static const std::vector<VegetableKind> kinds{
        {"cucumber", shape(9, 1.3f, 1.5f, 0.4f, {0.16f, 0.42f, 0.14f, 1}, {0.80f, 0.92f, 0.62f, 1})},
        {"carrot", shape(8, 0.5f, 2.0f, 0.0f, {0.98f, 0.48f, 0.08f, 1}, {1.0f, 0.66f, 0.28f, 1})},
        {"raddish", shape(6, 1.5f, 1.3f, 1.4f, {0.86f, 0.12f, 0.28f, 1}, {0.98f, 0.95f, 0.96f, 1})},
        {"bringal", shape(8, 1.1f, 2.0f, 0.9f, {0.36f, 0.12f, 0.42f, 1}, {0.95f, 0.92f, 0.78f, 1})},
        {"ladyFinger", shape(8, 0.5f, 1.0f, 0.2f, {0.38f, 0.66f, 0.20f, 1}, {0.86f, 0.94f, 0.70f, 1})},
        {"chilli", shape(7, 0.35f, 0.9f, 0.15f, {0.88f, 0.10f, 0.08f, 1}, {0.98f, 0.78f, 0.60f, 1})},
    };
    return kinds;
}

}  // namespace tb
