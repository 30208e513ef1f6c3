/*
 * Builds the shredder scene and its utensils in code. The scene's builder creates the manager
 * early, then passes it to the helpers, which add the machine, table and canvas and store handles
 * to the parts the manager needs. It also gives the manager one template per utensil kind. A
 * utensil is built with its shreds and effect inactive; collisionwithshred switches them on when
 * the utensil reaches the volume low in the machine. Both builders define the assets first,
 * because meshes, materials and sounds are fetched by name.
 */
#include "games/toys/utensils/template.h"

#include <memory>
#include <string>

#include "common/kit/mesh_child.h"
#include "common/cutting/cut_burst.h"
#include "common/kit/particles.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/utensils/shredding_game_maanger.h"
#include "games/toys/utensils/shredding_machine_collision.h"
#include "games/toys/utensils/utensil_assets.h"

namespace tb {
namespace {

constexpr Vec3 kMachine{0.0f, 0.0f, 2.1f};  // the middle of its foot
constexpr float kMachineHeight = 1.0f;
constexpr float kMachineSize = 1.8f;
constexpr float kDragHeight = 1.45f;         // utensils are carried this high
constexpr float kSpotsZ = -0.45f;
constexpr Vec3 kCameraAt{0.0f, 6.9f, -2.7f};
constexpr Vec3 kLookAt{0.0f, 0.3f, 1.25f};

SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, Vec3 size) {
    return addMeshChild(parent, name, mesh, material, {at, size}).object();
}

// A visible box that also has a collider, for the parts that must stop a utensil. Parts made with
// look alone get no collider here.
SceneObject& wall(SceneObject& parent, const std::string& name, const std::string& material, Vec3 at, Vec3 size) {
    SceneObject& o = look(parent, name, "cube", material, at, size);
    o.add<BoxCollider>();
    return o;
}

Camera& addCameraAndLight(SceneObject& root) {
    SceneObject& o = root.addChild("mycamera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition(kCameraAt);
    // The direction is (0, -6.6, 3.95), so the camera looks down at about 59 degrees below the
    // horizon.
    o.transform().setRotation(lookRotation(kLookAt - kCameraAt));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = 50.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.30f, 0.22f, 0.16f, 1.0f};
    SceneObject& lamp = root.addChild("Light");
    lamp.transform().setRotation(lookRotation({0.3f, -0.85f, 0.45f}));
    lamp.add<Light>().intensity = 1.1f;
    return camera;
}

// A box with an open top: the mouth's volume just above the opening and
// the shredding volume low inside, behind a glass front.
ShreddingMachineCollision& addMachine(SceneObject& root, ShreddingGameMaanger& game) {
    SceneObject& machine = root.addChild("Machine");
    // The parts below are placed relative to the foot, so a local height of 0 is the table's top
    // and h is the walls' upper edge.
    machine.transform().setLocalPosition(kMachine);
    const float s = kMachineSize, h = kMachineHeight, t = 0.1f;
    wall(machine, "Back", "utensils-body", {0.0f, h * 0.5f, s * 0.5f}, {s, h, t});
    wall(machine, "Left", "utensils-body", {-s * 0.5f, h * 0.5f, 0.0f}, {t, h, s});
    wall(machine, "Right", "utensils-body", {s * 0.5f, h * 0.5f, 0.0f}, {t, h, s});
    wall(machine, "Front", "utensils-glass", {0.0f, h * 0.5f, -s * 0.5f}, {s, h, t});
    wall(machine, "Bottom", "utensils-dark", {0.0f, 0.05f, 0.0f}, {s, t, s});
    // The teeth have no collider, so a utensil falls between the walls, passes through them and
    // reaches the shredding volume. The second row sits 0.28 further back.
    look(machine, "Teeth", "utensils-teeth", "utensils-paint", {0.0f, h * 0.72f, 0.1f}, {1.1f, 1.0f, 1.0f});
    look(machine, "Teeth Back", "utensils-teeth", "utensils-paint", {0.0f, h * 0.72f, 0.38f}, {1.1f, 1.0f, 1.0f});

    SceneObject& mouth = machine.addChild("Mouth");
    // The centre is at 1.35 and the box is 0.7 high, so the mouth spans 1.0 to 1.7: it starts at
    // the walls' upper edge and includes the carrying height of 1.45. Changing kDragHeight or
    // kMachineHeight alone shifts that fit.
    mouth.transform().setLocalPosition({0.0f, kDragHeight - 0.1f, 0.0f});
    // A width of 1.5 keeps the trigger 0.1 clear of the walls' inner faces, which lie 0.85 from
    // the middle.
    mouth.add<BoxCollider>(Vec3{s - 0.3f, 0.7f, s - 0.3f}).isTrigger = true;
    ShreddingMachineCollision& collision = mouth.add<ShreddingMachineCollision>();
    SceneObject& inside = machine.addChild("Shredding Volume");
    // This volume spans 0.2 to 0.5, above the bottom plate, which ends at 0.1, and below the
    // teeth, whose lowest points are near 0.6. A utensil therefore starts shredding only after it
    // has passed the teeth.
    inside.transform().setLocalPosition({0.0f, 0.35f, 0.0f});
    inside.add<BoxCollider>(Vec3{s - 0.3f, 0.3f, s - 0.3f}).isTrigger = true;
    inside.add<collisionwithshred>();

    SceneObject& walls = machine.addChild("walls");
    // Each guard is an empty turned by 0, 90, 180 or 270 degrees about the machine's middle, so
    // one pane offset along its local Z serves for all four sides. The panes span 1.0 to 1.4,
    // standing on the walls.
    for (int side = 0; side < 4; ++side) {
        const float a = static_cast<float>(side) * 90.0f;
        SceneObject& guard = walls.addChild("Guard " + std::to_string(side + 1));
        guard.transform().setLocalRotation(fromEuler(0.0f, a, 0.0f));
        look(guard, "Pane", "cube", "utensils-glass", {0.0f, h + 0.2f, s * 0.5f}, {s, 0.4f, 0.04f});
    }
    // collisionwithshred activates this group through the manager when a utensil enters the
    // shredding volume.
    game.walls = walls;
    return collision;
}

void addTableAndSpots(SceneObject& root, ShreddingGameMaanger& game) {
    // The slab is 0.5 thick and centred at -0.25, which puts its top at y = 0, the level that the
    // machine and the mats stand on.
    SceneObject& table = look(root, "Table", "cube", "utensils-table", {0.0f, -0.25f, 0.5f}, {12.0f, 0.5f, 10.0f});
    table.add<BoxCollider>();
    const float xs[] = {-1.25f, 0.0f, 1.25f};
    const char* names[] = {"FirstPosition", "SecondPosition", "ThirdPosition"};
    // Pointers to the manager's three fields let one loop fill them; xs, names and spots must keep
    // the same order and length.
    Handle<Transform>* spots[] = {&game.FirstPosition, &game.SecondPosition, &game.ThirdPosition};
    for (int i = 0; i < 3; ++i) {
        SceneObject& spot = root.addChild(names[i]);
        spot.transform().setLocalPosition({xs[i], 0.0f, kSpotsZ});
        // At 0.01 thick and centred at 0.005, the mat rests exactly on the table's top.
        SceneObject& mat = look(spot, "Mat", "rounded-cube", "utensils-mat", {0.0f, 0.005f, 0.0f}, {0.5f, 0.01f, 1.2f});
        mat.get<MeshRenderer>()->castShadows = false;
        *spots[i] = spot.transform();
    }
}

std::shared_ptr<AnimatorController> shredAnimation() {
    // The longest track ends at 8 s, the same as collisionwithshred::kShredSeconds, when the
    // utensil is destroyed. A longer clip would be cut off, and a shorter one would leave the
    // shreds standing still before they vanish.
    auto shred = std::make_shared<AnimationClip>("Shred");
    // The strips sink into the teeth, shrinking as they go, with a shudder.
    shred->addPositionTrack("", {{0.0f, {0, 0, 0}}, {8.0f, {0, -0.25f, 0}}});
    // By 7.5 s the length is down to 0.05 of the original, so a 0.5 long strip ends at 0.025.
    shred->addScaleTrack("", {{0.0f, {1, 1, 1}}, {7.5f, {1, 0.4f, 0.05f}}});
    // The shudder is a few degrees to either side about Y, and its last key returns to zero so
    // that it ends without a lasting turn.
    shred->addRotationTrack("", {{0.0f, {0, 0, 0}}, {0.1f, {0, 4, 0}}, {0.2f, {0, -4, 0}}, {0.3f, {0, 3, 0}},
                                 {0.4f, {0, -3, 0}}, {0.5f, {0, 0, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Shred", shred);
    return controller;
}

void addInterface(SceneObject& root, ShreddingGameMaanger& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& pill = canvasObject.addChild("Count Panel");
    ui::place(pill, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {480.0f, 130.0f});
    // The panel is only for reading, so it is kept from taking touches meant for dragging a
    // utensil.
    ui::roundedImage(pill, {1.0f, 1.0f, 1.0f, 0.92f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "SHREDDED", 44, {0.20f, 0.58f, 0.32f, 1.0f}, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {36.0f, 0.0f}, {-72.0f, 0.0f});
    Text& number = ui::label(pill, "completecounter", "0", 72, {0.20f, 0.20f, 0.22f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-36.0f, 0.0f}, {-72.0f, 0.0f});
    game.completecounter = number;

    SceneObject& hint = canvasObject.addChild("Hint");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {780.0f, 100.0f});
    ui::roundedImage(hint, {0.10f, 0.08f, 0.06f, 0.8f}).raycastTarget = false;
    ui::label(hint, "Text", "Drag a utensil into the machine", 40, Color::white(), TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
}

}  // namespace

Template utensilTemplate(const UtensilKind& kind) {
    // The kind is captured by value, so the template stays valid whatever happens to the caller's
    // reference.
    return Template(kind.name, [kind](SceneObject& root) {
        defineUtensilAssets();
        root.setTag("utensil");
        root.add<MeshRenderer>(assets().mesh("utensils-" + kind.name), assets().material("utensils-paint"));
        // One box serves for all kinds: 0.26 is the width of the widest, the spatula's blade, and
        // 1.0 covers the handle from -0.5 to the longest tip at 0.5.
        root.add<BoxCollider>(Vec3{0.26f, 0.07f, 1.0f}, Vec3{0.0f, 0.0f, 0.0f}).material = {0.6f, 0.6f, 0.1f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 0.4f;
        body.angularDrag = 0.4f;

        // The shreds must be added before the effect, because collisionwithshred finds the two by
        // child index.
        SceneObject& shreds = root.addChild("Shreds");
        for (int i = 0; i < 7; ++i) {
            // The strips are centred from -0.12 to 0.12 in steps of 0.04; each is 0.035 wide,
            // which leaves gaps of 0.005.
            SceneObject& strip = look(shreds, "Strip " + std::to_string(i + 1), "utensils-strip", "utensils-paint",
                                      {-0.12f + 0.04f * static_cast<float>(i), 0.0f, 0.0f}, {1, 1, 1});
            // This picks i = 1 and i = 4, so the second and fifth strips show the handle's colour
            // among the others.
            if (i % 3 == 1) strip.get<MeshRenderer>()->material().color = kind.handle;
        }
        // The animator is off as well as its object, so both have to be switched on before the
        // shredding plays.
        shreds.add<Animator>(shredAnimation()).setEnabled(false);
        shreds.setActive(false);

        SceneObject& effect = root.addChild("Effect");
        BurstLook bits;
        bits.material = "utensils-bit";
        // With no particles in the opening burst, the bits come only from the steady rate, for as
        // long as the effect is active.
        bits.count = 0;
        bits.rate = 45.0f;
        bits.radius = 0.4f;
        bits.speed = {0.8f, 2.2f};
        bits.lifetime = {0.3f, 0.6f};
        bits.size = {0.05f, 0.1f};
        bits.color = {Color{1.0f, 0.95f, 0.75f, 1.0f}, Color{1.0f, 0.65f, 0.25f, 1.0f}};
        bits.gravity = 0.6f;
        SceneObject& fountain = addBurst(effect, "Bits", bits).object();
        // Turns the emitter's +Z to point straight up.
        fountain.transform().setLocalRotation(fromEuler(-90.0f, 0.0f, 0.0f));
        AudioSource& grind = effect.add<AudioSource>(assets().sound("utensils-grind"));
        grind.loop = true;
        // collisionwithshred only activates this object and never calls play, so the grinding
        // relies on starting by itself.
        grind.playOnAwake = true;
        effect.setActive(false);
    });
}

Template utensilShredderTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineUtensilAssets();
        Camera& camera = addCameraAndLight(root);
        SceneObject& managerObject = root.addChild("ShreddingGameMaanger");
        // The manager's own object stands at the carrying height above the table.
        managerObject.transform().setLocalPosition({0.0f, kDragHeight, 0.0f});
        SceneObject& utensils = root.addChild("MainGameObj");
        ShreddingGameMaanger& game = managerObject.add<ShreddingGameMaanger>();
        game.mycamera = camera;
        game.MainGameObj = utensils.transform();
        // The manager must exist by now, since addMachine stores the walls in it before returning
        // the mouth.
        game.mouth = addMachine(root, game);
        addTableAndSpots(root, game);
        // The templates follow the order of utensilKinds, so an index into one list fits the
        // other.
        for (const UtensilKind& kind : utensilKinds()) game.allTemplates.push_back(utensilTemplate(kind));
        game.pickSound = managerObject.add<AudioSource>(assets().sound("utensils-pick"));
        // The drop and count sounds get child objects of their own, so that each clip has a
        // separate source and one can ring over another.
        game.dropSound = managerObject.addChild("dropSound").add<AudioSource>(assets().sound("utensils-drop"));
        game.countSound = managerObject.addChild("countSound").add<AudioSource>(assets().sound("utensils-count"));
        ConfettiLook look;
        // The height is 1.6, just over the glass panes, which end at 1.4.
        look.at = kMachine + Vec3{0.0f, kMachineHeight + 0.6f, 0.0f};
        look.width = 1.2f;
        ParticleSystem& shower = addConfettiBurst(root, "confetti", look);
        // The shower waits to be started through game.confetti instead of bursting when the scene
        // appears.
        shower.playOnAwake = false;
        shower.startSize = {0.08f, 0.16f};
        game.confetti = shower;
        addInterface(root, game);
    });
}

}  // namespace tb
