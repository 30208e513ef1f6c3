/*
 * Builds the object tree of the toy each time the template is spawned. The assets are registered
 * first because the faces and the manager look them up by name. Each face gets its mesh, collider,
 * squish, picture, sparkle and animator, and the reference that comes back is stored in the
 * manager, which drives the faces from then on. All faces play one shared animator controller,
 * whose clips reach into a face by child name and component name, so those names must match what
 * the face builder creates.
 */
#include "games/toys/smiley/template.h"

#include <memory>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/stage/captions.h"
#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/stage/stage.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/smiley/smiley_assets.h"
#include "games/toys/smiley/smiley_squish.h"
#include "games/toys/smiley/smily_face_manager.h"

namespace tb {
namespace {

// Centre to centre along y. The colliders have radius 1, so neighbouring ones stay 0.5 units
// apart.
constexpr float kFaceSpacing = 2.5f;
constexpr float kFaceLift = 0.03f;  // the picture floats just off the dome's top

// Where the face picture sits for a squish of `weight` (0..100).
Vec3 facePlace(float weight) { return {0.0f, 0.0f, -(kDomeRest + (kDomeOut - kDomeRest) * weight / 100.0f + kFaceLift)}; }

// Built on the first call and then shared by all faces. The squish weight and the picture's
// position are keyed at the same times and from the same weights, since the picture is a separate
// quad that would otherwise sink into the dome or hover above it while the dome moves.
std::shared_ptr<const AnimatorController> faceController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto out = std::make_shared<AnimationClip>("Out");
        // Overshoot and settle: full squish at 0.08 s, back to 82, then full again at 0.2 s. A
        // change to these keys needs the same change in the position track below, down to the
        // tangent mode.
        const std::vector<Key<float>> outKeys{{0.0f, 0.0f}, {0.08f, 100.0f}, {0.14f, 82.0f}, {0.2f, 100.0f}};
        // The empty path means the animated object itself, while "Face" in the next track is its
        // child.
        out->addFloatTrack("", "SmileySquish", "squish", outKeys, TangentMode::Smooth);
        out->addPositionTrack("Face", {{0.0f, facePlace(0)}, {0.08f, facePlace(100)}, {0.14f, facePlace(82)},
                                       {0.2f, facePlace(100)}}, TangentMode::Smooth);
        out->addScaleTrack("Face", {{0.0f, {1, 1, 1}}, {0.08f, {1.12f, 1.12f, 1}}, {0.2f, {1.08f, 1.08f, 1}}});
        auto back = std::make_shared<AnimationClip>("Back");
        // Starts at 100, where Out ends, so a face that has finished popping out goes back without
        // a jump.
        back->addFloatTrack("", "SmileySquish", "squish", {{0.0f, 100.0f}, {0.12f, 0.0f}});
        back->addPositionTrack("Face", {{0.0f, facePlace(100)}, {0.12f, facePlace(0)}});
        back->addScaleTrack("Face", {{0.0f, {1.08f, 1.08f, 1}}, {0.12f, {1, 1, 1}}});
        auto made = std::make_shared<AnimatorController>();
        made->addParameter("comeout", ParameterType::Bool);
        made->addParameter("comeback", ParameterType::Bool);
        // Rest has no clip, so a new face keeps the pose it was built with until "comeout" is set.
        made->addState("Rest", nullptr);
        made->addState("Out", out);
        made->addState("Back", back);
        made->addTransition("", "Out").when("comeout", ConditionMode::If);
        made->addTransition("", "Back").when("comeback", ConditionMode::If);
        return made;
    }();
    return controller;
}

// The sparkle sits in front of the face, towards the camera on the negative z side, and fades out
// by alpha while it shrinks to a fifth of its size.
ParticleSystem& addPopSparkle(SceneObject& face) {
    ParticleSystem& burst = addParticleBurst(face, "Pop", "smiley-sparkle", 14, 5);
    burst.object().transform().setLocalPosition({0.0f, 0.0f, -0.5f});
    // Without this the sparkles would burst as soon as the toy appears.
    burst.playOnAwake = false;
    burst.shape = ParticleShape::Circle;
    burst.radius = 1.0f;
    burst.startSpeed = {1.2f, 2.6f};
    burst.startLifetime = {0.25f, 0.45f};
    burst.startSize = {0.12f, 0.26f};
    burst.startColor = {Color{1.0f, 0.95f, 0.5f, 1.0f}, Color{1.0f, 0.7f, 0.9f, 1.0f}};
    burst.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    burst.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return burst;
}

// Builds one button at height y under the root and its rim under the board, and returns the
// button. The number goes into both name and tag, which the manager's header relies on to tell
// whether a face can be pressed.
SceneObject& addFace(SceneObject& root, SceneObject& board, int number, float y) {
    const std::string name = "smily" + std::to_string(number);
    SceneObject& face = root.addChild(name);
    face.setTag(name);
    face.transform().setLocalPosition({0.0f, y, 0.0f});
    face.add<MeshRenderer>(assets().mesh("smiley-button"), assets().material("smiley-button"));
    face.add<SphereCollider>(1.0f, Vec3{0.0f, 0.0f, -0.1f});
    face.add<SmileySquish>();

    // Must stay the first child added to the face, because the manager finds the picture by that
    // position; the sparkle therefore comes later. The name is the path used in the animation
    // tracks.
    SceneObject& picture = face.addChild("Face");
    // The same place as the clips give for weight 0, so the first pop starts from where the
    // picture already is.
    picture.transform().setLocalPosition(facePlace(0));
    picture.transform().setLocalScale({1.55f, 1.55f, 1.0f});
    MeshRenderer& look = picture.add<MeshRenderer>(assets().mesh("quad"), assets().material("smiley-face"));
    look.castShadows = false;
    addPopSparkle(face);
    face.add<Animator>(faceController());

    addMeshChild(board, "Rim " + std::to_string(number), "smiley-rim", "smiley-rim", {{0.0f, y, -0.02f}, {1, 1, 1}, {90.0f, 0.0f, 0.0f}});
    return face;
}

}  // namespace

Template smileyFacesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineSmileyAssets();
        addStageCamera(root, {.at = {0.0f, 0.0f, -13.5f}, .lookAt = {0.0f, 0.0f, 0.0f}, .background = {0.98f, 0.88f, 0.93f, 1.0f}, .fieldOfView = 43.0f, .fitWidth = 3.60f});
        addStageLight(root, {30.0f, -25.0f, 0.0f}, 1.1f);

        SceneObject& board = root.addChild("Board");
        // The rims are children of the board and the faces children of the root, yet both are
        // placed with the same y. Moving the board away from the origin would pull the rims off
        // their faces.
        board.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        addMeshChild(board, "Plate", "rounded-cube", "smiley-board", {{0.0f, 0.0f, 0.25f}, {3.2f, 8.0f, 0.5f}});

        SmilyFaceManager& manager = root.add<SmilyFaceManager>();
        // From top to bottom at y 2.5, 0 and -2.5. The list below holds the same three objects in
        // the same order.
        manager.first = &addFace(root, board, 1, kFaceSpacing);
        manager.second = &addFace(root, board, 2, 0.0f);
        manager.third = &addFace(root, board, 3, -kFaceSpacing);
        manager.smileys = {manager.first, manager.second, manager.third};
        for (int i = 0; i < kSmileyFaceCount; ++i)
            manager.smileysTextures.push_back(assets().texture("smiley-face-" + std::to_string(i)));
        manager.pressingSource = addSoundChild(root, "PressingSource", "");
        manager.pressingClip = assets().sound("smiley-squeak");
        manager.popingsource = addSoundChild(root, "PopingSource", "");
        for (int i = 0; i < kSmileyPopCount; ++i)
            manager.popingClips.push_back(assets().sound("smiley-pop-" + std::to_string(i)));
        addHintCard(addToyCanvas(root), "Press the smileys", {0.16f, 0.22f, 0.45f, 0.6f});
    });
}

}  // namespace tb
