/*
 * Keeps the cube's scene pieces and its rule model in step. A turn reads the pieces' poses into
 * the model, asks it which pieces move, then either writes the new poses back at once or hands the
 * pieces to the animation helper. When an animation completes, the poses are snapped and listeners
 * are told. Dragging from one sticker to another, undo, and moves given as text all end in the
 * same Rotate, while shuffling changes the model directly.
 */
#include "games/puzzle/rubik/rubik_cube.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "games/puzzle/rubik/rotate_by_finger.h"
#include "games/puzzle/rubik/rubixcube_utils.h"
#include "platform/log.h"

namespace tb {

using rubixcubeutils::Utils;

namespace {

// Describes the rotation by where it sends the right, up and forward axes, one per column, and
// lets snapPose turn that into a record.
RubikCubeItemInfo readPose(const Transform& t) {
    const Vec3 p = t.localPosition();
    const Quat q = t.localRotation();
    RotationColumns columns;
    const Vec3 axes[3] = {q * Vec3::right(), q * Vec3::up(), q * Vec3::forward()};
    for (std::size_t i = 0; i < 3; ++i) columns[i] = {axes[i].x, axes[i].y, axes[i].z};
    return snapPose({p.x, p.y, p.z}, columns);
}

void writePose(Transform& t, const RubikCubeItemInfo& info) {
    t.setLocalPosition({static_cast<float>(info.px), static_cast<float>(info.py), static_cast<float>(info.pz)});
    t.setLocalEulerAngles({static_cast<float>(info.rx), static_cast<float>(info.ry), static_cast<float>(info.rz)});
}

// List 0 is centres, 1 edges and 2 corners, the same order as the item arrays in SaveInfo and
// ApplyToCube.
const std::vector<RubikCubeItemInfo>* recordsFor(const RubikCubeInfo& info, std::size_t list) {
    const std::vector<RubikCubeItemInfo>* lists[3] = {&info.centerCubeInfo, &info.edgeCubeInfo, &info.cornerCubeInfo};
    return lists[list];
}

}  // namespace

// An empty handle adds no record. Records carry no piece identity, so they line up with the items
// by index only while all handles are set.
void SaveInfo(RubikCubeInfo& info, const RubikCube& cube) {
    info = {};
    std::vector<RubikCubeItemInfo>* lists[3] = {&info.centerCubeInfo, &info.edgeCubeInfo, &info.cornerCubeInfo};
    const std::vector<Handle<RubikCubeItem>>* items[3] = {&cube.centerCubeItems, &cube.edgeCubeItems,
                                                          &cube.cornerCubeItems};
    for (std::size_t l = 0; l < 3; ++l)
        for (const Handle<RubikCubeItem>& item : *items[l])
            if (item) lists[l]->push_back(readPose(item->transform()));
}

void ApplyToCube(const RubikCubeInfo& info, RubikCube& cube) {
    const std::vector<Handle<RubikCubeItem>>* items[3] = {&cube.centerCubeItems, &cube.edgeCubeItems,
                                                          &cube.cornerCubeItems};
    for (std::size_t l = 0; l < 3; ++l) {
        const std::vector<RubikCubeItemInfo>& records = *recordsFor(info, l);
        // Stops at the shorter of the two lists, so a partial record leaves the remaining pieces
        // where they are.
        for (std::size_t i = 0; i < items[l]->size() && i < records.size(); ++i)
            if (RubikCubeItem* item = (*items[l])[i].get()) writePose(item->transform(), records[i]);
    }
}

bool IsSameInfo(const RubikCubeInfo& info, const RubikCube& cube) {
    RubikCubeInfo now;
    SaveInfo(now, cube);
    return info.IsSameInfo(now);
}

void RubikCube::reflect(Reflection<RubikCube>& r) {
    using C = RubikCube;
    r.field("onCubeRotateCallback", &C::onCubeRotateCallback);
    r.field("centerCubeItems", &C::centerCubeItems);
    r.field("edgeCubeItems", &C::edgeCubeItems);
    r.field("cornerCubeItems", &C::cornerCubeItems);
    r.field("rotatable", &C::rotatable);
    r.field("originPositionInfo", &C::originPositionInfo);
    r.field("currentPositionInfo", &C::currentPositionInfo);
    r.field("startTouchQuad", &C::startTouchQuad);
    r.field("RotateCube", &C::RotateCube);
    // Given a getter and no setter, as is animFinished below.
    r.property<C, std::vector<RotateActionInfo>>("rotateActionHistory",
                                                 [](const C& c) { return c.rotateActionHistory(); });
    r.property<C, bool>("animFinished", [](const C& c) { return c.rotateHelper.animFinished; });
    r.method("Upset", &C::Upset);
    r.method("Undo", &C::Undo);
    r.method("ResetPosition", &C::ResetPosition);
    r.method("ClearUndoHistory", &C::ClearUndoHistory);
    r.method("_IsSameInfo", &C::IsAtOrigin);
    // Rotate is overloaded and needs face axes, so the name is bound to the form that takes just
    // the text.
    r.method("Rotate", &C::rotateStandard);
}

void RubikCube::awake() { ensureReady(); }

void RubikCube::onDestroy() { rotateHelper.Drop(); }

// Runs from awake and again from the actions, so a call that arrives before awake still works. The
// flag makes it a one-time step: a second pass would overwrite the origin with the current poses
// and add a second listener, committing each turn twice.
void RubikCube::ensureReady() {
    if (ready_) return;
    ready_ = true;
    SaveInfo(originPositionInfo, *this);
    currentPositionInfo = originPositionInfo;
    rotateHelper.animationCompleteAction.addListener([this] { commitTurn(); });
}

// Joins the lists as centres, edges, corners, because the model's piece indices are used directly
// on this list. Empty handles stay in as null to keep later indices in place.
std::vector<RubikCubeItem*> RubikCube::pieces() const {
    std::vector<RubikCubeItem*> out;
    for (const auto* list : {&centerCubeItems, &edgeCubeItems, &cornerCubeItems})
        for (const Handle<RubikCubeItem>& item : *list) out.push_back(item.get());
    return out;
}

// Loads the scene's poses into the model; false means the model did not accept them and must not
// be turned.
bool RubikCube::pullPoses() {
    RubikCubeInfo now;
    SaveInfo(now, *this);
    return model_.apply(now);
}

void RubikCube::pushPoses() { ApplyToCube(model_.info(), *this); }

// Upset, Undo and ResetPosition call this first, so they do not start from a half-turned layer.
void RubikCube::finishRunningTurn() { rotateHelper.FinishNow(); }

// Reads the snapped poses and writes them straight back, so small rounding errors from the
// animation do not build up over many turns. Listeners are called last and see the settled cube.
void RubikCube::commitTurn() {
    SaveInfo(currentPositionInfo, *this);
    ApplyToCube(currentPositionInfo, *this);
    onCubeRotateCallback.invoke(&scene());
}

AxisName RubikCube::GetNearestAxis(Vec3 v) const {
    const Vec3 local = transform().inverseTransformDirection(v);
    return nearestAxis(local.x, local.y, local.z);
}

Vec3 RubikCube::GetAxisByName(AxisName name) const { return Utils::GetAxisByName(transform(), name); }

std::vector<Transform*> RubikCube::GetItemToRotate(AxisName axisName, int floor) {
    std::vector<Transform*> out;
    if (!pullPoses()) return out;
    const std::vector<RubikCubeItem*> all = pieces();
    for (int i : model_.layer(axisName, floor)) out.push_back(&all[static_cast<std::size_t>(i)]->transform());
    return out;
}

// Turns the given layers by an angle in degrees. A negative duration turns at once; zero or more
// goes through the animation helper. Returns false, with the history untouched, while another turn
// is running or when the poses cannot be read.
bool RubikCube::Rotate(AxisName axisName, const std::vector<std::int32_t>& floor, float angle, float duration,
                       bool isUndo) {
    ensureReady();
    if (!rotateHelper.animFinished) return false;
    if (!pullPoses()) return false;  // the scene lacks pieces: nothing to turn
    // Undo passes true here, or its reverse turn would be recorded and the next undo would merely
    // redo the move.
    if (!isUndo) model_.history.push_back({axisName, floor, angle});
    const std::vector<RubikCubeItem*> all = pieces();
    const std::vector<int> turned = model_.piecesToTurn(axisName, floor);

    if (duration < 0.0f) {
        int quarters = 0;
        // An angle made of whole quarters is turned in the model, which yields exact poses. Other
        // angles cannot be held there, so the pieces are swung about the cube's centre instead.
        if (CubeModel::quartersOf(angle, quarters)) {
            model_.turn(axisName, floor, quarters);
            pushPoses();
        } else {
            const Vec3 centre = transform().position();
            const Vec3 axis = GetAxisByName(axisName);
            for (int i : turned) all[static_cast<std::size_t>(i)]->transform().rotateAround(centre, axis, angle);
        }
        return true;
    }
    // The helper is readied first, then given its pieces, then started. The turn is settled later,
    // by commitTurn on completion.
    rotateHelper.ReadyToRotate(object());
    for (int i : turned) rotateHelper.AddItem(all[static_cast<std::size_t>(i)]->transform());
    rotateHelper.StartRotate(RubikCubeAxisRotateHelper::GetHandleRotation(axisName, angle), duration);
    return true;
}

// Plays a written sequence at once, move by move, recording each in the history. A parse error is
// logged, and whatever moves the parser returned are still played.
void RubikCube::Rotate(const std::string& text, AxisName rFace, AxisName uFace, AxisName fFace) {
    std::string error;
    const std::vector<RotateActionInfo> moves = RotateActionInfo::ParseAlgorithms(text, rFace, uFace, fFace, &error);
    if (!error.empty()) logError(error);
    for (const RotateActionInfo& move : moves) Rotate(move.axis, move.floor, move.angle, -1.0f, false);
}

void RubikCube::rotateStandard(const std::string& text) { Rotate(text, AxisName::X, AxisName::Y, AxisName::R_Z); }

void RubikCube::update() {
    if (!rotatable) return;
    Input& in = input();
    if (!startTouchQuad && in.getMouseButtonDown(0))
        startTouchQuad = Utils::CastOnCube(scene(), transform(), in.mousePosition());
    // Checked after the press, so a press and release within one frame leave no start behind.
    if (in.getMouseButtonUp(0)) {
        startTouchQuad.reset();
        return;
    }
    Collider* start = startTouchQuad.get();
    if (!start) return;
    Collider* now = Utils::CastOnCube(scene(), transform(), in.mousePosition());
    // Off the cube or still on the first sticker: keep waiting, with the start remembered.
    if (!now || now == start) return;
    if (RotateCube) RotateCube->play();
    TryToRotate(start->transform().position(), now->transform().position());
    // Cleared so one drag makes one turn; the next needs a new press.
    startTouchQuad.reset();
}

void RubikCube::TryToRotate(Vec3 from, Vec3 to) {
    const Vec3 cubePosition = transform().position();
    // True when both stickers lie in the plane through q at right angles to the centre piece's
    // forward axis, meaning both belong to the layer around q.
    const auto touches = [&](const RubikCubeItem& centre, Vec3 q) {
        const Vec3 forward = centre.transform().forward();
        return Utils::IsPerpendicular(from - q, forward) && Utils::IsPerpendicular(to - q, forward);
    };
    const RubikCubeItem* found = nullptr;
    int floor = 0;
    Vec3 q;
    // Outer layers first: the plane goes through the centre piece itself, and floor stays 0.
    for (const Handle<RubikCubeItem>& centre : centerCubeItems)
        if (centre && touches(*centre, centre->transform().position())) {
            found = centre.get();
            q = found->transform().position();
            break;
        }
    if (!found) {
        // Then the middle layers, through the cube's centre with floor 1. Opposite centres can
        // both match; the first is taken, and both axis and direction are worked out from it.
        for (const Handle<RubikCubeItem>& centre : centerCubeItems)
            if (centre && touches(*centre, cubePosition)) {
                found = centre.get();
                floor = 1;
                q = cubePosition;
                break;
            }
    }
    // The stickers share no layer, as in a diagonal drag, so nothing turns.
    if (!found) return;

    // The cross product points along the axis the drag circles. With outward (0, 1, 0), from - q =
    // (0, 0, -1.5) and to - from = (1, 0, 0), it is (0, -1.5, 0), opposite to outward, so the
    // angle is -90.
    const Vec3 c = cross(from - q, to - from);
    const Vec3 outward = found->transform().position() - cubePosition;
    const double lengths = static_cast<double>(length(c)) * static_cast<double>(length(outward));
    // A length near zero leaves no direction to compare, so the turn defaults to 90.
    const float angle = lengths < 1e-15 || Utils::Angle(c, outward) < 0.5f ? 90.0f : -90.0f;
    // The result is ignored: a drag made while another turn is running simply does nothing.
    Rotate(GetNearestAxis(found->transform().forward()), {floor}, angle, kTurnSeconds, false);
}

void RubikCube::Upset(int step) {
    ensureReady();
    finishRunningTurn();
    if (!pullPoses()) return;
    // The steps are made in the model alone and the final poses written once, so no turn is
    // animated.
    model_.upset(step, random());
    pushPoses();
}

bool RubikCube::Undo() {
    ensureReady();
    finishRunningTurn();
    if (model_.history.empty()) return false;
    const RotateActionInfo newest = model_.history.back();
    // Taken off before the reverse turn: a recorded 90 is undone by an animated -90.
    model_.history.pop_back();
    Rotate(newest.axis, newest.floor, -newest.angle, kTurnSeconds, true);
    return true;
}

void RubikCube::ResetPosition() {
    ensureReady();
    finishRunningTurn();
    // The recorded moves do not lead to the origin poses, so undoing them from there would
    // scramble the cube.
    model_.history.clear();
    ApplyToCube(originPositionInfo, *this);
}

void RubikCube::ClearUndoHistory() { model_.history.clear(); }

// Before ensureReady has run there is no origin to compare with, so the answer is false.
bool RubikCube::IsAtOrigin() const { return ready_ && IsSameInfo(originPositionInfo, *this); }

void RubikCube::StartAutoRotate(Vec3 axis, float speed, float drag) {
    // Does nothing when the cube's object carries no RotateByFinger.
    if (RotateByFinger* spin = object().get<RotateByFinger>()) spin->SetStartSpeed(axis, speed, drag);
}

void RubikCube::SetFingerRotateEnable(bool enable) {
    if (RotateByFinger* spin = object().get<RotateByFinger>()) spin->fingerEnable = enable;
}

void RubikCube::HideColor(const std::vector<RubikColor>& colors) {
    for (RubikCubeItem* item : pieces())
        if (item) item->HideColor(colors, hideCubeQuadMaterial);
}

void RubikCube::ShowColor(const std::vector<RubikColor>& colors) {
    for (RubikCubeItem* item : pieces())
        if (item) item->ShowColor(colors, hideCubeQuadMaterial);
}

}  // namespace tb
