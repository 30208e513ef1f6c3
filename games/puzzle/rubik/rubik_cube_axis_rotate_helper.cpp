/*
 * Turns a layer by hanging its pieces under a short-lived pivot and tweening that pivot. The calls
 * run ReadyToRotate, AddItem per piece, then StartRotate, and all three return without effect
 * while animFinished is false. The tween's completion or FinishNow leads to PutBack, which ends
 * the turn.
 */
#include "games/puzzle/rubik/rubik_cube_axis_rotate_helper.h"

#include "engine/anim/animation_system.h"
#include "engine/core/scene.h"

namespace tb {

void RubikCubeAxisRotateHelper::ReadyToRotate(SceneObject& cube) {
    if (!animFinished) return;
    SceneObject& pivot = cube.addChild("rotateObject");
    pivot.transform().setLocalPosition({});
    pivot.transform().setLocalRotation(Quat::identity());
    rotateObject = pivot;
    children.clear();
}

void RubikCubeAxisRotateHelper::AddItem(Transform& item) {
    if (!animFinished || !rotateObject) return;
    children.push_back(item);
    item.setParent(&rotateObject->transform(), true);
}

Quat RubikCubeAxisRotateHelper::GetHandleRotation(AxisName axis, float angle) {
    switch (axis) {
        case AxisName::X: return fromEuler(angle, 0.0f, 0.0f);
        case AxisName::Y: return fromEuler(0.0f, angle, 0.0f);
        case AxisName::Z: return fromEuler(0.0f, 0.0f, angle);
        case AxisName::R_X: return fromEuler(-angle, 0.0f, 0.0f);
        case AxisName::R_Y: return fromEuler(0.0f, -angle, 0.0f);
        default: return fromEuler(0.0f, 0.0f, -angle);
    }
}

void RubikCubeAxisRotateHelper::StartRotate(Quat target, float duration) {
    if (!animFinished || !rotateObject) return;
    animFinished = false;
    // The callback captures this, so the helper must outlive the tween or stop it with Drop first.
    tween_ = tweenRotateLocal(rotateObject->transform(), target, duration).onComplete([this] { PutBack(); }).id();
}

void RubikCubeAxisRotateHelper::FinishNow() {
    if (animFinished) return;
    if (rotateObject) animation(rotateObject->scene()).kill(tween_, true);
    if (!animFinished) PutBack();  // the tween was already gone
}

// animFinished stays false when a running turn is dropped, so ReadyToRotate accepts no later turn.
void RubikCubeAxisRotateHelper::Drop() {
    if (!animFinished && rotateObject) animation(rotateObject->scene()).kill(tween_, false);
    tween_ = 0;
}

// The pieces leave the pivot before it is destroyed, because they are its children until then.
// animFinished turns true before the listeners run, so a listener can start the next turn.
void RubikCubeAxisRotateHelper::PutBack() {
    tween_ = 0;
    if (SceneObject* pivot = rotateObject.get()) {
        Transform* cube = pivot->transform().parent();
        for (const Handle<Transform>& child : children)
            if (child) child->setParent(cube, true);
        pivot->scene().destroy(*pivot);
    }
    children.clear();
    rotateObject.reset();
    animFinished = true;
    animationCompleteAction.invoke();
}

}  // namespace tb
