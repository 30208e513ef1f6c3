#pragma once
// The cube: its 26 pieces in three ordered lists (6 centres, 12 edges, 8
// corners), layer turns about the cube's own axes (instant, or animated and
// then snapped back onto the grid), the turn history with undo, the shuffle,
// reset to the arrangement placed in the scene, and the swipe from one
// sticker to another that turns the layer under the finger.
//
// Pieces are the cube's direct children at integer local positions with
// rotations of whole quarter turns; every centre's forward vector points
// out of the cube. Every sticker carries its own collider; pieces do not.
// Reset, shuffle and undo first finish a turn that is still animating, so
// the pieces and the history never fall out of step.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/ui/ui_event.h"
#include "games/puzzle/rubik/rubik_cube_axis_rotate_helper.h"
#include "games/puzzle/rubik/rubik_cube_item.h"
#include "games/puzzle/rubik/rubik_json.h"
#include "games/puzzle/rubik/rules/rubik_model.h"

namespace tb {

class Transform;

class RubikCube : public Behaviour {
public:
    static constexpr float kTurnSeconds = 0.3f;

    UiEvent onCubeRotateCallback;  // raised after every committed animated turn
    std::vector<Handle<RubikCubeItem>> centerCubeItems, edgeCubeItems, cornerCubeItems;
    bool rotatable = true;  // swipes may turn layers
    std::shared_ptr<Material> hideCubeQuadMaterial;
    RubikCubeAxisRotateHelper rotateHelper;
    RubikCubeInfo originPositionInfo, currentPositionInfo;
    Handle<Collider> startTouchQuad;  // the sticker where the open swipe began
    Handle<AudioSource> RotateCube;   // the turn sound

    static void reflect(Reflection<RubikCube>& r);

    // Takes the origin snapshot of the arrangement placed in the scene.
    void awake() override;
    // The swipe from sticker to sticker.
    void update() override;
    void onDestroy() override;

    // One turn of the listed floors about a named axis by `angle` degrees;
    // `duration` below 0 turns at once. Recorded in the history unless
    // isUndo. False, with nothing recorded, while a turn animates.
    bool Rotate(AxisName axisName, const std::vector<std::int32_t>& floor, float angle, float duration, bool isUndo);
    // Performs a move text instantly, recorded (see RotateActionInfo::ParseAlgorithms).
    void Rotate(const std::string& text, AxisName rFace, AxisName uFace, AxisName fFace);
    AxisName GetNearestAxis(Vec3 v) const;
    Vec3 GetAxisByName(AxisName name) const;
    // The pieces of one layer, centre first (see CubeModel::layer).
    std::vector<Transform*> GetItemToRotate(AxisName axisName, int floor);

    // Turns the layer through the stickers at `from` and `to` (world) so that
    // the first moves towards the second, animated.
    void TryToRotate(Vec3 from, Vec3 to);
    // `step` instant random turns about ever perpendicular axes, recorded.
    void Upset(int step);
    // Turns back the newest recorded turn, animated; false when there is none.
    bool Undo();
    // Empties the history and puts every piece back as the scene placed it.
    void ResetPosition();
    void ClearUndoHistory();
    // True when every piece is where the scene placed it.
    bool IsAtOrigin() const;

    void StartAutoRotate(Vec3 axis, float speed, float drag);
    void SetFingerRotateEnable(bool enable);
    void HideColor(const std::vector<RubikColor>& colors);
    void ShowColor(const std::vector<RubikColor>& colors);

    const std::vector<RotateActionInfo>& rotateActionHistory() const { return model_.history; }
    // Centres, then edges, then corners (the snapshot order); nullptr for a
    // piece that is gone.
    std::vector<RubikCubeItem*> pieces() const;

private:
    // A move text with right X, up Y and front R_Z (the side facing a
    // camera that looks along +Z), for automation.
    void rotateStandard(const std::string& text);
    void ensureReady();
    // The model's poses from the pieces' transforms; false unless the lists
    // hold exactly 6, 12 and 8 live pieces.
    bool pullPoses();
    void pushPoses();
    void finishRunningTurn();
    void commitTurn();

    CubeModel model_;
    bool ready_ = false;
};

// Snapshots of a cube's pieces: read (rounded onto the grid), written back,
// and compared with a fresh reading.
void SaveInfo(RubikCubeInfo& info, const RubikCube& cube);
void ApplyToCube(const RubikCubeInfo& info, RubikCube& cube);
bool IsSameInfo(const RubikCubeInfo& info, const RubikCube& cube);

}  // namespace tb
