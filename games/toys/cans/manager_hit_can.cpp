/*
 * Runs the can stall's loop of aiming, throwing and moving on. Each update() first handles a
 * button release, pushing the waiting ball towards the marker, and then moves the marker under the
 * pointer. A throw empties `ball`, and spawnBall() has to run again before another can follow.
 * GroupFallenCheck() asks AllGrounded() about the current level copy and, once it is cleared, goes
 * through LoadNextLevel() to a routine that swaps the copy and stores the new index. Two flags,
 * fallenall and flag, keep one cleared level from being counted twice.
 */
#include "games/toys/cans/manager_hit_can.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/environment.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/quat.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_system.h"
#include "games/toys/cans/controller_can.h"
#include "games/toys/cans/rules/can_progression.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

// Both strings name values kept in the settings store, so changing one loses touch with what is
// already saved under it.
constexpr const char* kLevelKey = "currentLevel_canKnockDown";
constexpr const char* kFirstRunKey = "initial_canKnockDown";
// The arc of a throw comes from this pull together with ballforce, so changing one means tuning
// the other again.
constexpr Vec3 kGravity{0.0f, -80.0f, 0.0f};
constexpr Vec2 kGravity2D{0.0f, -80.0f};
// Indexed by skin number, so the order has to follow that of the buttons, highlights and
// materials.
constexpr const char* kSkinEvents[] = {"gcanhit_btn_greenball", "gcanhit_btn_redball", "gcanhit_btn_whiteball",
                                       "gcanhit_btn_purpleball", "gcanhit_btn_yellowblueball"};

template <class T>
std::vector<std::string> namesOf(const std::vector<T>& list) {
    // A null entry becomes an empty name instead of being skipped, so a position in the result is
    // still the skin number.
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item ? item->name : "");
    return names;
}

}  // namespace

void Manager_HitCan::reflect(Reflection<Manager_HitCan>& r) {
    r.field("selected", &Manager_HitCan::selected);
    r.property<Manager_HitCan, std::vector<std::string>>("m", [](const Manager_HitCan& c) { return namesOf(c.m); });
    r.field("ballno", &Manager_HitCan::ballno);
    r.field("fallenall", &Manager_HitCan::fallenall);
    r.field("ballspanel", &Manager_HitCan::ballspanel);
    r.field("ballspanelanim", &Manager_HitCan::ballspanelanim);
    r.field("ballbool", &Manager_HitCan::ballbool);
    r.field("ballready", &Manager_HitCan::ballready);
    r.field("indx", &Manager_HitCan::indx);
    r.field("levelNo", &Manager_HitCan::levelNo);
    r.field("levelsParent", &Manager_HitCan::levelsParent);
    r.field("blastSound", &Manager_HitCan::blastSound);
    r.field("ballThrowSound", &Manager_HitCan::ballThrowSound);
    r.field("canHittingSound", &Manager_HitCan::canHittingSound);
    r.field("canDroppingSound", &Manager_HitCan::canDroppingSound);
    r.property<Manager_HitCan, std::string>(
        "droppingSound", [](const Manager_HitCan& c) { return c.droppingSound ? c.droppingSound->name() : ""; });
    r.property<Manager_HitCan, std::string>(
        "hittingSound", [](const Manager_HitCan& c) { return c.hittingSound ? c.hittingSound->name() : ""; });
    r.field("ballSpwanPos", &Manager_HitCan::ballSpwanPos);
    r.field("ballTemplate", &Manager_HitCan::ballTemplate);
    r.field("parentObj", &Manager_HitCan::parentObj);
    r.field("ball", &Manager_HitCan::ball);
    r.field("ballforce", &Manager_HitCan::ballforce);
    r.field("ballTarget", &Manager_HitCan::ballTarget);
    r.field("totalBalls", &Manager_HitCan::totalBalls);
    r.field("allLevels", &Manager_HitCan::allLevels);
    r.field("currentLevel", &Manager_HitCan::currentLevel);
    // Packed into four numbers: the normal in x, y and z, the distance in w.
    r.property<Manager_HitCan, Vec4>("plane", [](const Manager_HitCan& c) {
        return Vec4{c.plane.normal.x, c.plane.normal.y, c.plane.normal.z, c.plane.distance};
    });
    r.field("gameHasStarted", &Manager_HitCan::gameHasStarted);
    r.field("shootedBall", &Manager_HitCan::shootedBall);
    r.field("myCurrentLevel", &Manager_HitCan::myCurrentLevel);
    r.field("flag", &Manager_HitCan::flag);
    // Buttons find these methods by the text given here. The interface binds "ballselectionbtn"
    // and "selectionbutton", so a rename has to be made in both places.
    r.method("GroupFallenCheck", &Manager_HitCan::GroupFallenCheck);
    r.method("AllGrounded", &Manager_HitCan::AllGrounded);
    r.method("LoadNextLevel", &Manager_HitCan::LoadNextLevel);
    r.method("IsPointerOverUIObject", &Manager_HitCan::IsPointerOverUIObject);
    r.method("StartGame", &Manager_HitCan::StartGame);
    r.method("ballselectionbtn", &Manager_HitCan::ballselectionbtn);
    r.method("selectionbutton", &Manager_HitCan::selectionbutton);
    r.method("printfblogs", &Manager_HitCan::printfblogs);
}

void Manager_HitCan::awake() { instance = this; }

void Manager_HitCan::start() {
    ballready = true;
    Environment& world = scene().environment();
    world.gravity = kGravity;
    world.gravity2d = kGravity2D;
    // A night fair: only the stall's own light. The ambient colour is put
    // back when the game goes.
    ambientBefore_ = world.ambient;
    // Records that ambientBefore_ holds a real colour. Without it, a manager destroyed before
    // start() ran would write a default colour into the scene.
    ambientTaken_ = true;
    world.ambient = Color{0.0f, 0.0f, 0.0f, 1.0f};

    SettingsStore* settings = services().settings;
    if (settings && settings->getInt(kFirstRunKey) == 0) settings->setInt(kFirstRunKey, 1);
    instance = this;

    // The raw number may be out of range here; loadLevel() brings it into range before using it as
    // an index.
    currentLevel = settings ? settings->getInt(kLevelKey) : 0;
    loadLevel();
    ballbool = true;

    // Until now `ball` refers to the spawn marker, not to a ball. Its position must be read before
    // spawnBall(), which overwrites the handle.
    if (SceneObject* marker = ball.get()) ballSpwanPos = marker->transform().position();
    ballno = 0;
    spawnBall();
}

void Manager_HitCan::onDestroy() {
    if (ambientTaken_) scene().environment().ambient = ambientBefore_;
    // Compared first, so a manager that goes after another has registered does not wipe the newer
    // one's entry.
    if (instance.get() == this) instance.reset();
}

// Adds a level copy but removes none, so the caller must clear away the old one first. With 8
// levels, a stored 12 is played as index 7, and currentLevel keeps the corrected value.
void Manager_HitCan::loadLevel() {
    SceneObject* parent = levelsParent.get();
    if (allLevels.empty() || !parent) return;
    // A stored index from a longer level list (or a damaged store) plays the
    // nearest level there is.
    currentLevel = playableLevel(currentLevel, static_cast<int>(allLevels.size()));
    SceneObject& copy = scene().spawn(allLevels[static_cast<std::size_t>(currentLevel)], *parent);
    copy.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    copy.setActive(true);
    myCurrentLevel = copy;
}

void Manager_HitCan::storeLevel() {
    if (SettingsStore* settings = services().settings) settings->setInt(kLevelKey, currentLevel);
}

void Manager_HitCan::spawnBall() {
    ballready = true;
    if (!ballTemplate) return;
    SceneObject& spawned =
        scene().spawn(ballTemplate, ballSpwanPos, fromEuler(0.0f, 0.0f, 180.0f), parentObj.get());
    ball = spawned;
    // A negative skin is raised to 0 before the unsigned cast, which would otherwise make it huge.
    // A skin past the end of m leaves the ball with its template's material.
    const std::size_t skin = static_cast<std::size_t>(std::max(ballno, 0));
    if (MeshRenderer* look = spawned.get<MeshRenderer>(); look && skin < m.size()) look->sharedMaterial = m[skin];
}

void Manager_HitCan::update() {
    SceneObject* waiting = ball.get();
    Transform* marker = ballTarget.get();
    // Taken before the marker moves below, so a throw aims where the last update left the marker.
    // The vector is not normalised: from (0, 0.5, -3) to (0, 1, 0) it is (0, 0.5, 3), and a
    // ballforce of 11 makes the impulse (0, 5.5, 33).
    const Vec3 direction =
        waiting && marker ? marker->position() - waiting->transform().position() : Vec3{1.0f, 1.0f, 1.0f};

    // The interface test keeps a tap on the panel or its button from also throwing the ball.
    if (input().getMouseButtonUp(0) && waiting && !IsPointerOverUIObject() && ballready) {
        ballready = false;
        if (AudioSource* sound = ballThrowSound.get()) sound->play();
        if (Rigidbody* body = waiting->get<Rigidbody>()) body->addForce(direction * ballforce, ForceMode::Impulse);
        ++shootedBall;
        --totalBalls;
        if (totalBalls <= 0) logInfo("GameOver");
        // From here on a skin change no longer reaches the thrown ball, since selectionbutton()
        // recolours whatever this handle names.
        ball.reset();
    }

    CameraView* camera = mainCamera(scene());
    if (!camera || !marker) return;
    const Ray ray = camera->screenPointToRay(input().mousePosition());
    float enter = 0.0f;
    // Misses and hits that are not in front of the ray's origin leave the marker where it was. The
    // z of a hit is replaced by exactly 0, so rounding cannot drift the marker off the plane.
    if (plane.raycast(ray, enter) && enter > 0.0f) {
        const Vec3 hit = ray.pointAt(enter);
        marker->setPosition({hit.x, hit.y, 0.0f});
    }
}

bool Manager_HitCan::IsPointerOverUIObject() { return eventSystem(scene()).raycast(input().mousePosition()) != nullptr; }

// Can be called for every can that lands. The first call to find the level cleared sets fallenall,
// and later ones stop there until the routine has the next level standing.
void Manager_HitCan::GroupFallenCheck() {
    if (AllGrounded() && !fallenall) {
        fallenall = true;
        LoadNextLevel();
    }
}

// Looks at direct children alone and skips those without a Controller_Can. A level with no cans,
// or no level at all, therefore counts as cleared.
bool Manager_HitCan::AllGrounded() const {
    const SceneObject* level = myCurrentLevel.get();
    if (!level) return true;
    for (const auto& child : level->children()) {
        const Controller_Can* can = child->get<Controller_Can>();
        if (can && !can->hasFallen) return false;
    }
    return true;
}

void Manager_HitCan::LoadNextLevel() {
    if (!gameHasStarted) return;
    if (flag) {
        // The label counts up from its own text, not from currentLevel, so it keeps rising once
        // levels are drawn at random: "8" becomes "9" even if index 2 comes next. The largest int
        // stays as it is, because adding one would overflow.
        if (Text* label = levelNo.get()) {
            // A label that holds no plain number is left as it is.
            if (const std::optional<int> shown = parseLevelLabel(label->text))
                label->text = std::to_string(*shown < std::numeric_limits<int>::max() ? *shown + 1 : *shown);
        }
        flag = false;
    }
    startRoutine(LoadNextLevelRoutine());
}

Routine Manager_HitCan::LoadNextLevelRoutine() {
    logInfo("Loading Next Level");
    // fallenall stays true during this pause, so cans still landing do not start a second change.
    // It is the routine's one suspension; the rest runs in a single go.
    co_await wait(0.3f);
    // (Templates are not scene objects here, so the finished level's list
    // entry has nothing to deactivate.)
    currentLevel = levelAfter(currentLevel, static_cast<int>(allLevels.size()), random());
    storeLevel();
    shootedBall = 0;
    // Hidden before it is destroyed, so the old cans are out of play at once even if the removal
    // takes effect later.
    if (SceneObject* finished = myCurrentLevel.get()) {
        finished->setActive(false);
        scene().destroy(*finished);
    }
    // loadLevel() can return without setting the handle, so it is emptied first and cannot keep
    // naming the old copy.
    myCurrentLevel.reset();
    loadLevel();
    // Both flags are released after the new copy stands. Released earlier, a check could still see
    // the old level, with all its cans down, and advance again.
    flag = true;
    fallenall = false;
}

void Manager_HitCan::StartGame() { gameHasStarted = true; }

void Manager_HitCan::setPanelOpen(bool open) {
    if (Animator* animator = ballspanelanim.get()) animator->setBool("ballpanel", open);
}

// Closing leaves the panel object active, because the closing animation still has to play on it.
void Manager_HitCan::ballselectionbtn() {
    if (ballbool) {
        if (SceneObject* panel = ballspanel.get()) panel->setActive(true);
        setPanelOpen(true);
        ballbool = false;
    } else {
        setPanelOpen(false);
        ballbool = true;
    }
}

// One index serves the highlights, the materials and the event names. The waiting ball changes its
// look at once, and ballno carries the choice to later balls. An index outside the list turns
// every highlight off and leaves the waiting ball as it is. indx is set before printfblogs(),
// which reads it.
void Manager_HitCan::selectionbutton(int index) {
    indx = index;
    printfblogs();
    ballno = index;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        SceneObject* highlight = selected[i].get();
        const bool chosen = static_cast<int>(i) == index;
        if (highlight) highlight->setActive(chosen);
        if (!chosen) continue;
        if (SceneObject* waiting = ball.get())
            if (MeshRenderer* look = waiting->get<MeshRenderer>(); look && i < m.size()) look->sharedMaterial = m[i];
    }
    setPanelOpen(false);
    ballbool = true;
    logEvent("gcanhit_btn_ballselection");
}

void Manager_HitCan::printfblogs() {
    if (indx >= 0 && indx < static_cast<int>(std::size(kSkinEvents))) logEvent(kSkinEvents[indx]);
}

void Manager_HitCan::logEvent(const std::string& name) {
    logGameEvent(scene(), name);
}

}  // namespace tb
