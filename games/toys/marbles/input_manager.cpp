/*
 * Turns the pointer into one aiming gesture for the shooter. update() measures the distance to the
 * shooter once, at the press, and the held and release steps test that stored value, so a drag may
 * go far beyond the limit without losing the aim.
 */
#include "games/toys/marbles/input_manager.h"

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/geometry.h"
#include "engine/render/camera.h"
#include "games/toys/marbles/ball_control.h"
#include "games/toys/marbles/game_manager_marbles.h"

namespace tb {

void InputManager::reflect(Reflection<InputManager>& r) {
    r.field("distanceBetweenBallAndMouseClickLimit", &InputManager::distanceBetweenBallAndMouseClickLimit);
    r.field("distanceBetweenBallAndMouseClick", &InputManager::distanceBetweenBallAndMouseClick);
    r.field("canRotate", &InputManager::canRotate);
    r.method("GetDistance", &InputManager::GetDistance);
}

// Measures in the plane through the shooter that faces the camera, so depth does not count. With
// no ball, no camera or no hit, the last distance stands.
float InputManager::GetDistance() {
    BallControl* ball = BallControl::instance.get();
    Camera* camera = Camera::main(scene());
    if (!ball || !camera) return distanceBetweenBallAndMouseClick;
    const Vec3 shooter = ball->transform().position();
    const Plane plane(camera->transform().forward(), shooter);
    const Ray ray = camera->screenPointToRay(input().mousePosition());
    float enter = 0.0f;
    if (plane.raycast(ray, enter)) distanceBetweenBallAndMouseClick = length(ray.pointAt(enter) - shooter);
    return distanceBetweenBallAndMouseClick;
}

void InputManager::update() {
    BallControl* ball = BallControl::instance.get();
    Input& in = input();
    if (in.getMouseButtonDown(0) && !canRotate) {
        GetDistance();
        canRotate = true;
        if (ball && withinReach()) ball->MouseDownMethod();
    }
    if (!canRotate) return;
    if (in.getMouseButton(0)) {
        if (ball && withinReach()) ball->MouseNormalMethod();
        return;
    }
    canRotate = false;
    if (!ball || !withinReach()) return;
    // Read before MouseUpMethod(), since the release ends the aimed state; a press that met no
    // surface must make no shot sound.
    const bool shot = ball->aimed();
    ball->MouseUpMethod();
    GameManagerMarbles* manager = GameManagerMarbles::instance.get();
    if (!shot || !manager) return;
    if (AudioSource* source = manager->asource.get()) {
        source->playOneShot(manager->aclip);
        if (const Image* bar = manager->powerBar.get()) source->setVolume(bar->fillAmount);
    }
}

}  // namespace tb
