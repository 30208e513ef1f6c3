/*
 * Turns touches, or a held mouse button, into popped balloons and leads the player from board to
 * board. Each frame update() passes screen points to popAt(), which raycasts to a balloon, hides
 * it, counts it and adds the sound and burst. The pop that completes a board schedules respawn(),
 * which advances framnum and lets layOut() show the next board; emojiesbutton() reaches the same
 * layOut() directly and drops the scheduled step. Balloons are hidden, not destroyed, so a board
 * can be refilled by activating them again.
 */
#include "games/creative/balloon_pop/objectdetect.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

// Has to agree with the cases in balloonsOf(), which returns null for a board outside 0..6.
constexpr int kBoards = 7;
// popAt() waits for exactly this many pops, so a board holding fewer balloons would never count as
// cleared.
constexpr int kPerBoard = 12;
constexpr int kRecolouredBoards = 4;  // boards 0..3 draw their colours
constexpr int kDrawnColours = 5;      // from colors[0..4]

// Moved counts as well as Began, so a finger sliding across the board pops each balloon it hits.
bool touching(const Touch& touch) { return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved; }

}  // namespace

void objectdetect::reflect(Reflection<objectdetect>& r) {
    r.field("count", &objectdetect::count);
    r.field("totalcount", &objectdetect::totalcount);
    r.field("counttext", &objectdetect::counttext);
    // Shown as names, with an empty string for a missing material so that positions still match
    // the indices in the list.
    r.property<objectdetect, std::vector<std::string>>("colors", [](const objectdetect& o) {
        std::vector<std::string> names;
        for (const auto& m : o.colors) names.push_back(m ? m->name : "");
        return names;
    });
    r.field("b", &objectdetect::b);
    r.field("ballons", &objectdetect::ballons);
    r.field("ballons2", &objectdetect::ballons2);
    r.field("ballons3", &objectdetect::ballons3);
    r.field("ballons4", &objectdetect::ballons4);
    r.field("ballons5", &objectdetect::ballons5);
    r.field("ballons6", &objectdetect::ballons6);
    r.field("ballons7", &objectdetect::ballons7);
    r.field("finished", &objectdetect::finished);
    r.field("sounds", &objectdetect::sounds);
    r.field("effects", &objectdetect::effects);
    r.field("mainGame", &objectdetect::mainGame);
    r.field("selected", &objectdetect::selected);
    r.field("framnum", &objectdetect::framnum);
    r.field("selectedballon", &objectdetect::selectedballon);
    r.field("clearedEffect", &objectdetect::clearedEffect);
    r.method("emojiesbutton", &objectdetect::emojiesbutton);
    r.method("respawn", &objectdetect::respawn);
    r.method("MobileControl", &objectdetect::MobileControl);
    r.method("PcControl", &objectdetect::PcControl);
}

void objectdetect::awake() { instance = this; }

void objectdetect::start() {
    instance = this;
    totalcount = 0;
    if (Text* label = counttext.get()) label->text = "0";
    finished = false;
    count = 0;
    framnum = 0;
    layOut(0, false);
}

void objectdetect::update() {
    MobileControl();
    PcControl();
}

std::vector<Handle<SceneObject>>* objectdetect::balloonsOf(int f) {
    switch (f) {
        case 0: return &ballons;
        case 1: return &ballons2;
        case 2: return &ballons3;
        case 3: return &ballons4;
        case 4: return &ballons5;
        case 5: return &ballons6;
        case 6: return &ballons7;
        default: return nullptr;
    }
}

// Shows board f alone and makes all its balloons visible again. An f outside the list hides each
// board and leaves selectedballon empty. start() passes false for showSelected, so the button
// highlights stay untouched until a board is chosen or cleared.
void objectdetect::layOut(int f, bool showSelected) {
    for (std::size_t i = 0; i < b.size(); ++i) setActive(b[i], static_cast<int>(i) == f);
    selectedballon = f >= 0 && f < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(f)] : Handle<SceneObject>{};
    if (showSelected)
        for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == f);
    std::vector<Handle<SceneObject>>* balloons = balloonsOf(f);
    if (!balloons) return;
    // The smaller of the two keeps the draw inside the list: six colours give 5, so indices 0..4
    // are drawn, and three colours give 3.
    const int drawable = std::min(kDrawnColours, static_cast<int>(colors.size()));
    for (const Handle<SceneObject>& handle : *balloons) {
        SceneObject* balloon = handle.get();
        if (!balloon) continue;
        balloon->setActive(true);
        // This comes after the activation, so boards 4..6 are refilled too but keep the colours
        // they were built with.
        if (f >= kRecolouredBoards || drawable == 0) continue;
        const std::shared_ptr<Material>& colour = colors[static_cast<std::size_t>(random().range(0, drawable))];
        for (MeshRenderer* renderer : balloon->getAllInChildren<MeshRenderer>(true)) {
            // rfind at position 0 is a prefix test; the string keeps its own material while
            // balloon and knot take the drawn colour.
            if (renderer->drawnMaterial().name.rfind("balloonpop-string", 0) == 0) continue;
            renderer->sharedMaterial = colour;
            renderer->material();  // the balloon's own instance of its colour
        }
    }
}

void objectdetect::MobileControl() {
    if (finished) return;
    for (const Touch& touch : input().touches()) {
        if (!touching(touch) || isPointerOverUi(scene(), touch.fingerId)) continue;
        popAt(touch.position);
    }
}

void objectdetect::PcControl() {
    // A reported finger has already been handled by MobileControl(), so the mouse is read only
    // when there is none.
    if (finished || input().touchCount() > 0 || !input().getMouseButton(0)) return;
    popAt(input().mousePosition());
}

// Needs the collider, the tag and the renderer on the same object, since all are looked up on
// whatever the ray hits.
bool objectdetect::popAt(Vec2 screenPoint) {
    CameraView* camera = mainCamera(scene());
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::raycast(scene(), camera->screenPointToRay(screenPoint), hit) ||
        !hit.collider->object().compareTag("ballon"))
        return false;
    SceneObject& balloon = hit.collider->object();

    if (!sounds.empty())
        if (AudioSource* pop = sounds[static_cast<std::size_t>(random().range(0, static_cast<int>(sounds.size())))].get())
            pop->play();
    if (const MeshRenderer* renderer = balloon.get<MeshRenderer>()) {
        const std::string& material = renderer->drawnMaterial().name;
        // Finds the colour by material name, with or without the suffix of an instanced material:
        // "balloonpop-Red" and "balloonpop-Red (Instance)" both pick the first burst. The shorter
        // of the two lists limits the loop, because colors[i] and effects[i] belong together.
        for (std::size_t i = 0; i < colors.size() && i < effects.size(); ++i) {
            if (!colors[i] || (colors[i]->name + " (Instance)" != material && colors[i]->name != material)) continue;
            scene().spawn(effects[i], hit.point, Quat{}, mainGame.get());
        }
    }
    balloon.setActive(false);
    ++count;
    ++totalcount;
    if (Text* label = counttext.get()) label->text = std::to_string(totalcount);
    // Equality makes this run once per board: count passes 12 a single time before respawn() or
    // emojiesbutton() sets it back to 0.
    if (count == kPerBoard) {
        // Switching off first makes the confetti play again even if it is still showing from the
        // last cleared board.
        setActive(clearedEffect, false);
        setActive(clearedEffect, true);
        invoke("respawn", 1.0f);
    }
    return true;
}

void objectdetect::respawn() {
    count = 0;
    // Wraps after the last board: 5 goes to 6, and 6 goes to 0.
    framnum = framnum >= kBoards - 1 ? 0 : framnum + 1;
    logGameEvent(scene(), "gballon_btn_shape" + std::to_string(framnum + 1));
    layOut(framnum, true);
}

void objectdetect::emojiesbutton(int index) {
    if (index < 0 || index >= kBoards) return;
    // A board chosen while the cleared one waits for its successor stays.
    cancelInvoke("respawn");
    framnum = index;
    // layOut() brings back the whole board, so pops already made on it must not count towards
    // clearing it; totalcount is kept.
    count = 0;
    logGameEvent(scene(), "gballon_btn_shape" + std::to_string(framnum + 1));
    for (const Handle<SceneObject>& board : b) setActive(board, false);
    layOut(index, true);
}

}  // namespace tb
