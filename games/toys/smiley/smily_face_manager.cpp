/*
 * Runs the popping buttons: a finger on a resting button gives it a new face, plays sounds and a
 * burst, and animates it out; lifting a finger sends the three known buttons back. An object's tag
 * holds its state. It can be pressed under one of three tags, loses that on popping out, and
 * regains it from its name on return. Presses are raycast from the latest touch, while releases
 * are looked for among all touches.
 */
#include "games/toys/smiley/smily_face_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace tb {
namespace {

constexpr float kRayLength = 1000.0f;
constexpr float kReleaseBlock = 0.05f;
// Deliberately not one of the pressable tags, so a button that is out cannot be pressed again
// before it is sent back.
constexpr const char* kOutTag = "noname";

bool pressable(const SceneObject& o) {
    return o.compareTag("smily1") || o.compareTag("smily2") || o.compareTag("smily3");
}

// Compares with exactly zero, so a button still sinking back is refused even though its tag is
// already restored. The return animation has to end on precisely 0.
bool resting(const SceneObject& face) {
    const MeshRenderer* button = face.get<MeshRenderer>();
    return button && button->getBlendShapeWeight(0) == 0.0f;
}

// The two flags are set as opposites, so the animator is not asked to go both ways at once.
void setAnimation(SceneObject& face, bool out) {
    if (Animator* animator = face.get<Animator>()) {
        animator->setBool("comeout", out);
        animator->setBool("comeback", !out);
    }
}

}  // namespace

void SmilyFaceManager::reflect(Reflection<SmilyFaceManager>& r) {
    r.field("smileys", &SmilyFaceManager::smileys);
    r.property<SmilyFaceManager, std::vector<std::string>>("smileysTextures", [](const SmilyFaceManager& m) {
        std::vector<std::string> names;
        // An empty slot is listed as an empty name, keeping positions in step with the real list.
        for (const auto& picture : m.smileysTextures) names.push_back(picture ? picture->name : std::string());
        return names;
    });
    r.field("pressingSource", &SmilyFaceManager::pressingSource);
    r.property<SmilyFaceManager, std::string>(
        "pressingClip", [](const SmilyFaceManager& m) { return m.pressingClip ? m.pressingClip->name() : std::string(); });
    r.field("popingsource", &SmilyFaceManager::popingsource);
    r.property<SmilyFaceManager, std::vector<std::string>>("popingClips", [](const SmilyFaceManager& m) {
        std::vector<std::string> names;
        for (const auto& clip : m.popingClips) names.push_back(clip ? clip->name() : std::string());
        return names;
    });
    r.field("first", &SmilyFaceManager::first);
    r.field("second", &SmilyFaceManager::second);
    r.field("third", &SmilyFaceManager::third);
    r.property<SmilyFaceManager, int>("touch", [](const SmilyFaceManager& m) { return m.touch.fingerId; });
    r.field("active", &SmilyFaceManager::active);
    // The release code calls this through invoke by its text name, so both strings must agree.
    r.method("unblockPresses", &SmilyFaceManager::unblockPresses);
}

void SmilyFaceManager::start() {
    for (const auto& face : smileys)
        if (SceneObject* o = face.get()) giveRandomFace(*o);
}

void SmilyFaceManager::update() {
    const Input& in = input();
    if (in.touchCount() == 0) return;
    touch = in.getTouch(in.touchCount() - 1);
    // Moved counts as well as Began, so a finger sliding across the board pops each resting button
    // it passes over.
    if ((touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) && !active)
        if (const CameraView* camera = mainCamera(scene())) {
            RaycastHit hit;
            if (Physics::raycast(scene(), camera->screenPointToRay(touch.position), hit, kRayLength,
                                 Physics::kAllLayers) &&
                hit.collider)
                press(hit.collider->object());
        }
    // One lifted finger returns all three buttons, even if another finger is still down.
    for (const Touch& finger : in.touches()) {
        if (finger.phase != TouchPhase::Ended) continue;
        sendBack(second.get());
        sendBack(third.get());
        sendBack(first.get());
        // Despite its name, true means presses are blocked. The block lasts 0.05 seconds, until
        // the delayed call clears it.
        active = true;
        invoke("unblockPresses", kReleaseBlock);
    }
}

// The checks come first because the steps below change the very tag they read. The face is swapped
// while the button is still flat.
void SmilyFaceManager::press(SceneObject& face) {
    if (!pressable(face) || !resting(face)) return;
    giveRandomFace(face);
    if (AudioSource* squeak = pressingSource.get())
        if (pressingClip) squeak->playOneShot(pressingClip);
    if (AudioSource* pop = popingsource.get(); pop && !popingClips.empty())
        pop->playOneShot(popingClips[static_cast<std::size_t>(random().range(0, static_cast<int>(popingClips.size())))]);
    setAnimation(face, true);
    face.setTag(kOutTag);
    if (SceneObject* sparkle = face.find("Pop"))
        if (ParticleSystem* burst = sparkle->get<ParticleSystem>()) burst->play();
}

void SmilyFaceManager::unblockPresses() { active = false; }

// The picture goes on the first child, so the face must stay first among the button's children.
// The draw may pick the same picture again.
void SmilyFaceManager::giveRandomFace(SceneObject& face) {
    if (smileysTextures.empty() || face.children().empty()) return;
    const auto& picture =
        smileysTextures[static_cast<std::size_t>(random().range(0, static_cast<int>(smileysTextures.size())))];
    if (MeshRenderer* look = face.children().front()->get<MeshRenderer>()) look->material().texture = picture;
}

void SmilyFaceManager::sendBack(SceneObject* face) {
    if (!face) return;
    setAnimation(*face, false);
    // The object's name doubles as its pressable tag, so a button must be named smily1, smily2 or
    // smily3 to be pressed again.
    face->setTag(face->name());
}

}  // namespace tb
