#pragma once
// Deals block shapes into the containers below the board from a weighted,
// shuffled bag; slides the shapes left to fill gaps; refills the containers
// and then asks the play behaviour whether any offered shape still fits.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "games/puzzle/blocks/rules/shape_bag.h"
#include "games/puzzle/blocks/shape_block_list.h"

namespace tb {

class ShapeInfo;

class BlockShapeSpawner : public Behaviour {
public:
    inline static Handle<BlockShapeSpawner> Instance;

    bool keepFilledAlways = false;              // refill every empty container, not only when all are empty
    ShapeBlockList shapeBlockList;              // the catalogue
    ShapeBlockList ActiveShapeBlockModule;      // the catalogue in use
    std::vector<Handle<SceneObject>> ShapeContainers;  // left to right; each holds at most one shape
    std::int32_t shapeBlockPoolCount = 1;       // multiplier of the weights

    static void reflect(Reflection<BlockShapeSpawner>& r);

    // Sets Instance and the catalogue, then deals the first shapes half a second later.
    void awake() override;

    void createShapeBlockProbabilityList();
    void AddShapeInProbabilityPool(std::int32_t blockID, std::int32_t probability);
    void FillShapeContainer();
    void ReorderShapes();
    void AddRandomShapeToContainer(SceneObject& shapeContainer);
    void CheckOnBoardShapeStatus();

    // The keys still to be dealt, front first.
    const std::vector<int>& shapeBlockProbabilityPool() const { return bag_.pool(); }
    // The shape in a container, or nullptr when it is empty.
    static ShapeInfo* shapeIn(const SceneObject& container);

private:
    ShapeBag bag_;
    bool poolMade_ = false;
};

}  // namespace tb
