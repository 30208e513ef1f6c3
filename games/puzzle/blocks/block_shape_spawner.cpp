/*
 * Keeps a row of containers supplied with shapes drawn from a shuffled bag of keys. awake()
 * schedules the first deal; FillShapeContainer() closes gaps, deals into empty containers when
 * allowed, and schedules CheckOnBoardShapeStatus(), which hands the offered shapes to the play
 * behaviour. What a container holds is not stored: shapeIn() reads it from the children each time,
 * so parenting alone decides where a shape belongs.
 */
#include "games/puzzle/blocks/block_shape_spawner.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/game_play.h"
#include "games/puzzle/blocks/shape_info.h"

namespace tb {
namespace {

constexpr float kDealtScale = 0.6f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kProbeDelay = 0.2f;

// The play behaviour of the spawner's own panel (a panel on its way out
// never asks the new one).
GamePlay* playOf(const SceneObject& panel) {
    if (GamePlay* own = panel.get<GamePlay>()) return own;
    return GamePlay::Instance.get();
}

}  // namespace

void BlockShapeSpawner::reflect(Reflection<BlockShapeSpawner>& r) {
    r.field("keepFilledAlways", &BlockShapeSpawner::keepFilledAlways);
    r.field("shapeBlockList", &BlockShapeSpawner::shapeBlockList);
    r.field("ActiveShapeBlockModule", &BlockShapeSpawner::ActiveShapeBlockModule);
    r.field("ShapeContainers", &BlockShapeSpawner::ShapeContainers);
    r.field("shapeBlockPoolCount", &BlockShapeSpawner::shapeBlockPoolCount);
    r.property<BlockShapeSpawner, std::vector<int>>(
        "shapeBlockProbabilityPool", [](const BlockShapeSpawner& s) { return s.shapeBlockProbabilityPool(); });
    // invoke() is given method names as text, so a rename must change both the name here and the
    // calls that use it.
    r.method("createShapeBlockProbabilityList", &BlockShapeSpawner::createShapeBlockProbabilityList);
    r.method("FillShapeContainer", &BlockShapeSpawner::FillShapeContainer);
    r.method("ReorderShapes", &BlockShapeSpawner::ReorderShapes);
    r.method("CheckOnBoardShapeStatus", &BlockShapeSpawner::CheckOnBoardShapeStatus);
}

void BlockShapeSpawner::awake() {
    Instance = this;
    ActiveShapeBlockModule = shapeBlockList;
    // Seeded from the engine's generator, so a run with the same seed deals the same shapes.
    bag_ = ShapeBag(random().nextU32());
    // Queued ahead of the fill with the same delay. Should the fill come first, poolMade_ is still
    // false and the deal builds the pool itself.
    invoke("createShapeBlockProbabilityList", 0.5f);
    invoke("FillShapeContainer", 0.5f);
}

void BlockShapeSpawner::createShapeBlockProbabilityList() {
    bag_.clear();
    poolMade_ = true;
    for (const ShapeBlockSpawn& spawn : ActiveShapeBlockModule.ShapeBlocks)
        AddShapeInProbabilityPool(spawn.BlockID, spawn.spawnProbability);
    bag_.shuffle();
}

void BlockShapeSpawner::AddShapeInProbabilityPool(std::int32_t blockID, std::int32_t probability) {
    // A weight of 3 with a pool count of 2 asks the bag for 6 entries of that key.
    bag_.add(blockID, probability * shapeBlockPoolCount);
}

// Looks at direct children only; the first one with a ShapeInfo is the answer.
ShapeInfo* BlockShapeSpawner::shapeIn(const SceneObject& container) {
    for (const auto& child : container.children())
        if (auto* shape = child->get<ShapeInfo>()) return shape;
    return nullptr;
}

void BlockShapeSpawner::AddRandomShapeToContainer(SceneObject& shapeContainer) {
    // The bag is rebuilt only once it has run out, so the weights hold over a whole bag and not
    // just on average.
    if (!poolMade_ || bag_.empty()) createShapeBlockProbabilityList();
    const int key = bag_.takeFirst();
    for (const ShapeBlockSpawn& spawn : ActiveShapeBlockModule.ShapeBlocks) {
        if (spawn.BlockID != key) continue;
        // The key is already spent here, so the container stays empty until a later fill.
        if (!spawn.shapeBlock) return;
        SceneObject& shape = scene().spawn(spawn.shapeBlock, shapeContainer);
        shape.transform().setLocalScale({kDealtScale, kDealtScale, 1.0f});
        RectTransform& rect = RectTransform::of(shape);
        rect.anchoredPosition = {800.0f, 0.0f};
        rect.syncChain();  // the slide starts from there
        tweenMoveLocal(shape.transform(), {}, kSlideSeconds);
        return;
    }
}

// Walks left to right with a queue of empty containers. With A empty and B and C full, B's shape
// moves to A, B joins the queue, and C's shape moves to B, so the shapes keep their order and the
// gap ends up on the right.
void BlockShapeSpawner::ReorderShapes() {
    std::vector<SceneObject*> empty;
    for (const Handle<SceneObject>& h : ShapeContainers) {
        SceneObject* container = h.get();
        if (!container) continue;
        ShapeInfo* shape = shapeIn(*container);
        if (!shape) {
            empty.push_back(container);
            continue;
        }
        if (empty.empty()) continue;
        SceneObject* target = empty.front();
        empty.erase(empty.begin());
        // Keeping the world position lets the slide start where the shape is seen instead of
        // jumping to the new container.
        shape->object().setParent(target, true);
        // A shape under the finger stays there; it slides home if it is sent back.
        const GamePlay* play = playOf(object());
        if (!play || play->currentShape.get() != shape) tweenMoveLocal(shape->object().transform(), {}, kSlideSeconds);
        // The container just vacated lies right of those already queued, so adding it at the back
        // keeps the queue in order.
        empty.push_back(container);
    }
}

void BlockShapeSpawner::FillShapeContainer() {
    ReorderShapes();
    bool allEmpty = true;
    for (const Handle<SceneObject>& h : ShapeContainers)
        if (h && shapeIn(*h)) allEmpty = false;
    // With one shape left in three containers nothing is dealt, unless keepFilledAlways is set;
    // then the two gaps are filled.
    if (keepFilledAlways || allEmpty)
        for (const Handle<SceneObject>& h : ShapeContainers)
            if (SceneObject* container = h.get(); container && !shapeIn(*container)) AddRandomShapeToContainer(*container);
    // Scheduled even when nothing was dealt. The 0.2 s wait ends before the 0.3 s slide does, but
    // the check finds shapes by their parent, not by their position.
    invoke("CheckOnBoardShapeStatus", kProbeDelay);
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
    GamePlay* play = playOf(object());
    if (!play) return;
    std::vector<ShapeInfo*> offered;
    for (const Handle<SceneObject>& h : ShapeContainers)
        if (SceneObject* container = h.get())
            if (ShapeInfo* shape = shapeIn(*container)) offered.push_back(shape);
    if (!play->CanExistingBlocksPlaced(offered)) play->OnUnableToPlaceShape();
}

}  // namespace tb
