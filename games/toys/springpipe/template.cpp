/*
 * Assembles the toy's scene: camera and light, a fixed rod and mount, and below them the pipe with
 * its collider, cap, puff and sound. The manager sits on the pipe object itself and receives
 * handles to these parts, so it can move them as the pipe stretches. The lengths it gets come from
 * the same constants that shape the mesh.
 */
#include "games/toys/springpipe/template.h"

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/stage/captions.h"
#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/stage/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/springpipe/spring_pipe_manager.h"
#include "games/toys/springpipe/springpipe_assets.h"

namespace tb {
namespace {

// Height of the pipe's fixed top; rod and mount are placed from it. The lower end hangs at 2.3 -
// 1.6 = 0.7 at rest and at 2.3 - 3.6 = -1.3 when fully stretched.
constexpr float kPipeTop = 2.3f;

ParticleSystem& addPuff(SceneObject& pipe) {
    ParticleSystem& puff = addParticleBurst(pipe, "Puff", "springpipe-puff", 6, 5);
    // No puff when the toy opens; the manager holds the handle that plays it.
    puff.playOnAwake = false;
    puff.shape = ParticleShape::Circle;
    puff.radius = 0.3f;
    puff.startSpeed = {0.4f, 1.0f};
    puff.startLifetime = {0.25f, 0.45f};
    puff.startSize = {0.08f, 0.16f};
    puff.startColor = {Color{1.0f, 0.8f, 0.9f, 0.9f}, Color{0.8f, 0.9f, 1.0f, 0.9f}};
    puff.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    puff.simulationSpace = SimulationSpace::World;
    return puff;
}

}  // namespace

Template springPipeTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Must come first: the children below look up meshes and materials by these names.
        defineSpringPipeAssets();
        Camera& camera = addStageCamera(root, {.at = {0.0f, 0.9f, -6.6f}, .lookAt = {0.0f, 0.75f, 0.0f}, .background = {0.99f, 0.90f, 0.80f, 1.0f}, .fieldOfView = 42.0f, .fitWidth = 1.80f});
        addStageLight(root, {35.0f, -25.0f, 0.0f}, 1.05f);

        addMeshChild(root, "Rod", "cylinder", "springpipe-mount", {{0.0f, kPipeTop + 0.22f, 0.0f}, {0.22f, 3.0f, 0.22f}, {0.0f, 0.0f, 90.0f}});
        addMeshChild(root, "Mount", "cylinder", "springpipe-cap", {{0.0f, kPipeTop + 0.06f, 0.0f}, {0.74f, 0.08f, 0.74f}});

        SceneObject& pipe = root.addChild("Pipe");
        // The tag by which a touch recognises the pipe's collider.
        pipe.setTag("pipe");
        pipe.transform().setLocalPosition({0.0f, kPipeTop, 0.0f});
        MeshRenderer& look = pipe.add<MeshRenderer>(assets().mesh("springpipe-pipe"), assets().material("springpipe-pipe"));
        // The mesh hangs down from the object's origin, so the box is centred half a length below
        // it and spans y from -1.6 to 0. At 2.2 radii it is 0.66 wide, a little more than the
        // pipe's 0.6.
        BoxCollider& box = pipe.add<BoxCollider>(Vec3{2.2f * kPipeRadius, kPipeLength, 2.2f * kPipeRadius},
                                                 Vec3{0.0f, -kPipeLength * 0.5f, 0.0f});
        SceneObject& cap = pipe.addChild("Cap");
        cap.transform().setLocalPosition({0.0f, -kPipeLength, 0.0f});
        addMeshChild(cap, "Ball", "sphere", "springpipe-cap", {{0.0f, -0.12f, 0.0f}, {0.62f, 0.5f, 0.62f}});

        springPipeManager& manager = pipe.add<springPipeManager>();
        manager.swipeSpeed = 2.0f;
        manager.gameAudio = addSound(pipe, "");
        manager.soundplay = assets().sound("springpipe-creak");
        manager.springPipeCam = camera;
        manager.pipeRenderer = look;
        manager.pipeCollider = box;
        manager.bottomCap = cap;
        manager.creakPuff = addPuff(pipe);
        // These must agree with the mesh and its blend shape, or the cap and collider would part
        // from the drawn end of the pipe.
        manager.relaxedLength = kPipeLength;
        manager.stretchedLength = kStretchedLength;
        addHintCard(addToyCanvas(root), "Pull the pipe down", {0.20f, 0.12f, 0.30f, 0.72f});
    });
}

}  // namespace tb
