/*
 * Runs the round: it lays out a cookie, moves the needle under the finger and schedules the next
 * lay-out. start, the shape buttons and the delayed AfterFailfornonvid all go through layOut,
 * which restores the pieces and lets play begin. The needle's DalgonaTrigger then raises
 * cutcounter and calls Completed or Afterfaiuler, and both of these come back to
 * AfterFailfornonvid after a delay. The static iscompleted joins the two classes: the trigger sets
 * it when a cookie ends, and layOut clears it.
 */
#include "games/creative/cookie/dalgona_manager.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "games/creative/cookie/cookie_shapes.h"
#include "games/creative/cookie/dalgona_trigger.h"

namespace tb {
namespace {

constexpr Color kChosenButton{255.0f / 255.0f, 165.0f / 255.0f, 69.0f / 255.0f, 1.0f};

// Switching off first matters when the effect is still active from an earlier use: setting it
// active again would then change nothing.
void restart(const Handle<SceneObject>& effect) {
    setActive(effect, false);
    setActive(effect, true);
}

// Walks the whole tree below the object, depth first, and does not test the object itself. The
// pointers are borrowed, so use them before anything in the tree is destroyed.
void collectTagged(SceneObject& object, const char* tag, std::vector<SceneObject*>& out) {
    for (const auto& child : object.children()) {
        if (child->compareTag(tag)) out.push_back(child.get());
        collectTagged(*child, tag, out);
    }
}

}  // namespace

void DalgonaManager::reflect(Reflection<DalgonaManager>& r) {
    using M = DalgonaManager;
    // iscompleted is static, so it goes through accessors that ignore the object. The method names
    // below are also used as strings, by invoke in this class and by the button set-up in the
    // template; rename them together.
    r.property<M, bool>("iscompleted", [](const M&) { return iscompleted; }, [](M&, bool v) { iscompleted = v; });
    r.field("DalgonaNeedle", &M::DalgonaNeedle);
    r.field("worldpos", &M::worldpos);
    r.field("NeedleSparks", &M::NeedleSparks);
    r.field("HidingPieces", &M::HidingPieces);
    r.field("Dalgona", &M::Dalgona);
    r.field("currentshapeint", &M::currentshapeint);
    r.field("RefNeedlepos", &M::RefNeedlepos);
    r.field("cutcounter", &M::cutcounter);
    r.field("DetectTouchController", &M::DetectTouchController);
    r.field("Completepts", &M::Completepts);
    r.field("DalgonaCountertext", &M::DalgonaCountertext);
    r.field("Tutorialobj", &M::Tutorialobj);
    r.field("counter", &M::counter);
    r.field("DalgonaObjects", &M::DalgonaObjects);
    r.field("DalgonaButtons", &M::DalgonaButtons);
    r.field("img", &M::img);
    r.field("completeSound", &M::completeSound);
    r.field("view", &M::view);
    r.method("CookieButtons", &M::CookieButtons);
    r.method("Completed", &M::Completed);
    r.method("Afterfaiuler", &M::Afterfaiuler);
    r.method("AfterFailfornonvid", &M::AfterFailfornonvid);
    r.method("DisplayScore", &M::DisplayScore);
}

void DalgonaManager::awake() { instance = this; }

void DalgonaManager::onDestroy() {
    // Clears the handle only if it still points here, so a manager that has since taken over stays
    // registered.
    if (instance.get() == this) instance = nullptr;
}

void DalgonaManager::start() {
    instance = this;
    Camera::fitMainCameraToArea(scene(), view);
    setActive(img, false);
    // These resets come before the lay-out, which reads currentshapeint to choose the cookie.
    currentshapeint = 0;
    cutcounter = 0;
    counter = 0;
    iscompleted = false;
    AfterFailfornonvid();
}

void DalgonaManager::AfterFailfornonvid() {
    layOut(currentshapeint, /*hideReward=*/true);
    // A lay-out starts the shape over, its cuts too: a count left from the
    // cookie before would free this one early.
    cutcounter = 0;
}

void DalgonaManager::CookieButtons(int number) {
    // Rejecting a bad number here keeps currentshapeint within 0..13, which later lay-outs rely
    // on.
    if (number < 0 || number >= kCookieShapeCount) return;
    setActive(Completepts, false);
    currentshapeint = number;
    layOut(number, /*hideReward=*/false);
    cutcounter = 0;
    iscompleted = false;
}

// Used for a first cookie, a retry and a chosen shape alike, so the shape's event is logged on
// each of them. It does not touch cutcounter; both callers reset that themselves.
void DalgonaManager::layOut(int shape, bool hideReward) {
    if (hideReward) setActive(img, false);
    for (const auto& s : DalgonaObjects) setActive(s, false);
    if (shape >= 0 && shape < static_cast<int>(DalgonaObjects.size()))
        setActive(DalgonaObjects[static_cast<std::size_t>(shape)], true);

    const std::string event = cookieShapeEvent(shape);
    if (!event.empty()) logGameEvent(scene(), event);

    if (SceneObject* pieces = HidingPieces.get()) {
        std::vector<SceneObject*> outline;
        // The search covers the pieces of all the shapes, not just the one now shown, so cuts left
        // in a shape that was abandoned midway are undone too.
        collectTagged(*pieces, "mask", outline);
        for (SceneObject* piece : outline) setPieceCut(*piece, false);
        // The inside of a cookie broken before is whole again on the new cookie.
        std::vector<SceneObject*> insides;
        collectTagged(*pieces, "shape", insides);
        for (SceneObject* inside : insides) inside->setActive(true);
    }

    if (SceneObject* needle = DalgonaNeedle.get(); needle && RefNeedlepos)
        needle->transform().setPosition(RefNeedlepos->position());
    setActive(Dalgona, true);
    setActive(DetectTouchController, true);

    for (std::size_t i = 0; i < DalgonaButtons.size(); ++i)
        if (SceneObject* button = DalgonaButtons[i].get())
            if (Image* face = button->get<Image>())
                face->color = static_cast<int>(i) == shape ? kChosenButton : Color::white();
    // From here the needle follows the finger again and the trigger counts what it meets.
    iscompleted = false;
}

void DalgonaManager::Completed() {
    setActive(img, true);
    restart(Completepts);
    if (AudioSource* cheer = completeSound.get()) cheer->play();
    // Advances now, so that the delayed lay-out already finds the next shape; after 13 it wraps to
    // 0. The caller raises counter and sets iscompleted.
    currentshapeint = currentshapeint >= kCookieShapeCount - 1 ? 0 : currentshapeint + 1;
    invoke("AfterFailfornonvid", kNextShapeDelay);
}

// currentshapeint stays as it is, which is why the same shape comes back.
void DalgonaManager::Afterfaiuler() { invoke("AfterFailfornonvid", kRetryDelay); }

void DalgonaManager::DisplayScore() {
    if (Text* label = DalgonaCountertext.get()) label->text = std::to_string(counter);
}

Vec3 DalgonaManager::worldPointOf(Vec2 screen) const {
    CameraView* camera = mainCamera(scene());
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0.0f}) : Vec3{};
}

// A hit on whatever collider lies under the finger counts; without a main camera the answer is
// false.
bool DalgonaManager::fingerOnCookie(Vec2 screen) const {
    CameraView* camera = mainCamera(scene());
    return camera && Physics2D::getRayIntersection(scene(), camera->screenPointToRay(screen));
}

void DalgonaManager::moveNeedleTo(Vec3 point) {
    if (SceneObject* needle = DalgonaNeedle.get()) {
        // Keeps the needle's own depth, since the finger's point has no useful z.
        const Vec3 at = needle->transform().position();
        needle->transform().setPosition({point.x, point.y, at.z});
    }
}

void DalgonaManager::update() {
    if (input().touchCount() == 0) return;
    const Vec2 first = input().getTouch(0).position;
    // Each touch is looked at for its phase, but the needle follows the first one only. Lifting a
    // finger hides the sparks even when the cookie is already over.
    for (const Touch& touch : input().touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                worldpos = worldPointOf(first);
                if (fingerOnCookie(first) && !iscompleted) {
                    setActive(NeedleSparks, true);
                    setActive(Tutorialobj, false);
                    moveNeedleTo(worldpos);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                worldpos = worldPointOf(touch.position);
                setActive(NeedleSparks, false);
                break;
            case TouchPhase::Moved:
                if (fingerOnCookie(first) && !iscompleted) moveNeedleTo(worldPointOf(first));
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace tb
