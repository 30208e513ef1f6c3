/*
 * Builds the light switch room and wires it up. The builders return the objects that change during
 * play: the two lamps and the on and off looks of both switches. The template sets their opening
 * state and hands them to SwitchManager, while RoomLighting gets the same two lamps and reads the
 * light from whether they are active. Assets are registered first, because the builders refer to
 * them by name.
 */
#include "games/toys/lightswitches/template.h"

#include "common/behaviours/switch_manager.h"
#include "common/behaviours/touch_switch.h"
#include "common/kit/mesh_child.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/stage/captions.h"
#include "common/staging/stage.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"
#include "games/toys/lightswitches/lightswitches_assets.h"
#include "games/toys/lightswitches/room_lighting.h"

namespace tb {
namespace {

// The wall, skirting, window, switches and the camera's aim are placed from this. The desk, rug
// and ceiling lamp have depths of their own and do not follow it.
constexpr float kWallZ = 3.0f;      // the wall's face towards the room
constexpr float kSwitchY = 1.45f;   // the switches' middles, a hand's height
constexpr Vec3 kPlateSize{0.56f, 0.82f, 0.06f};

// A few sparks thrown off the rocker each time a look appears.
void addSparks(SceneObject& look, Color tint) {
    // A child of the look, so the sparks are hidden and shown together with it.
    ParticleSystem& sparks = addParticleBurst(look, "Sparks", "lightswitches-spark", 26, 30, 0.3f);
    sparks.object().transform().setLocalPosition({0.0f, 0.0f, -0.08f});
    sparks.shape = ParticleShape::Sphere;
    sparks.radius = 0.12f;
    sparks.startSpeed = {0.7f, 1.8f};
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSize = {0.08f, 0.2f};
    sparks.startColor = {tint, Color::white()};
    // Sparks already thrown keep their own course in the room instead of being tied to the look.
    sparks.simulationSpace = SimulationSpace::World;
    sparks.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
}

// One look of a switch: its rocker tipped up (on) or down (off) and the
// little lamp in it lit or dark.
SceneObject& addLook(SceneObject& plate, const std::string& name, bool on, const std::string& rocker) {
    SceneObject& look = plate.addChild(name);
    // A negative tilt brings the rocker's upper end towards the viewer, a positive one the lower
    // end.
    const float tilt = on ? -14.0f : 14.0f;
    addMeshChild(look, "Rocker", "rounded-cube", rocker, {{0.0f, 0.0f, -0.06f}, {0.26f, 0.46f, 0.09f}, {tilt, 0, 0}});
    // The mark sits on the end that sticks out. There the rocker's face lies at -0.06 - 0.045 *
    // cos 14 - 0.13 * sin 14, about -0.135, which is the mark's depth; a change of tilt or rocker
    // size has to move it too.
    addMeshChild(look, "Mark", "sphere", on ? "lightswitches-led-on" : "lightswitches-led-off",
                 {{0.0f, on ? 0.13f : -0.13f, -0.135f}, {0.05f, 0.05f, 0.03f}});
    addSparks(look, on ? Color{1.0f, 0.9f, 0.55f, 1.0f} : Color{0.6f, 0.7f, 1.0f, 1.0f});
    return look;
}

// A switch on the wall: a plate whose collider carries `tag`, with its two looks.
struct SwitchLooks {
    SceneObject* on;
    SceneObject* off;
};
SwitchLooks addSwitch(SceneObject& root, const std::string& name, float x, const std::string& tag,
                      const std::string& plateMaterial, const std::string& rocker, const std::string& onName,
                      const std::string& offName) {
    SceneObject& plate = root.addChild(name);
    // Tag and collider are on the plate, not on the looks, so the switch can still be touched
    // whichever look is hidden.
    plate.setTag(tag);
    // Half the thickness is taken off so that the plate's back meets the wall: its middle is at z
    // 2.97 and its back at 3.0.
    plate.transform().setLocalPosition({x, kSwitchY, kWallZ - kPlateSize.z * 0.5f});
    // Deeper than the plate on purpose: 0.3 around z 2.97 reaches forward to 2.82 and so takes in
    // the rocker and its mark.
    plate.add<BoxCollider>(Vec3{kPlateSize.x, kPlateSize.y, 0.3f});
    addMeshChild(plate, "Plate", "rounded-cube", plateMaterial, {{}, kPlateSize});
    return {&addLook(plate, onName, true, rocker), &addLook(plate, offName, false, rocker)};
}

SceneObject& addRoom(SceneObject& root) {
    // The middle lies 0.1 behind kWallZ, half the thickness, which puts the front face exactly on
    // it. The floor below is lowered by 0.1 in the same way, so its top is at y 0.
    addMeshChild(root, "Wall", "cube", "lightswitches-wall", {{0.0f, 3.5f, kWallZ + 0.1f}, {10.0f, 8.6f, 0.2f}});
    addMeshChild(root, "Skirting", "cube", "lightswitches-skirting", {{0.0f, 0.09f, kWallZ - 0.02f}, {10.0f, 0.18f, 0.06f}});
    addMeshChild(root, "Floor", "cube", "lightswitches-floor", {{0.0f, -0.1f, 0.0f}, {10.0f, 0.2f, 7.0f}});
    addMeshChild(root, "Rug", "cylinder", "lightswitches-rug", {{-0.2f, 0.01f, 1.3f}, {2.6f, 0.01f, 1.6f}});

    SceneObject& window = root.addChild("Window");
    window.transform().setLocalPosition({-1.45f, 2.35f, kWallZ - 0.03f});
    addMeshChild(window, "Frame", "rounded-cube", "lightswitches-frame", {{}, {1.0f, 1.3f, 0.06f}});
    // The window is built up in thin layers, the more negative z being nearer the viewer: the
    // frame's front is at -0.03, the night's at -0.045, the bars' at -0.06 and the glow at -0.07.
    // Equal depths would make overlapping surfaces flicker.
    addMeshChild(window, "Night", "cube", "lightswitches-night", {{0.0f, 0.0f, -0.035f}, {0.84f, 1.12f, 0.02f}});
    addMeshChild(window, "Moon", "sphere", "lightswitches-moon", {{0.19f, 0.28f, -0.05f}, {0.2f, 0.2f, 0.02f}});
    addMeshChild(window, "MoonGlow", "quad", "lightswitches-moonlight", {{0.19f, 0.28f, -0.07f}, {0.6f, 0.6f, 1.0f}});
    addMeshChild(window, "Bar", "cube", "lightswitches-frame", {{0.0f, 0.0f, -0.05f}, {0.05f, 1.12f, 0.02f}});
    addMeshChild(window, "Rail", "cube", "lightswitches-frame", {{0.0f, 0.0f, -0.05f}, {0.84f, 0.05f, 0.02f}});

    SceneObject& desk = root.addChild("Desk");
    desk.transform().setLocalPosition({1.42f, 0.0f, 2.45f});
    // The slab's top is at 0.82 + 0.04 = 0.86, the height at which addDeskLamp sets its stand.
    addMeshChild(desk, "Top", "rounded-cube", "lightswitches-desk", {{0.0f, 0.82f, 0.0f}, {1.5f, 0.08f, 0.8f}});
    for (const float x : {-0.65f, 0.65f})
        addMeshChild(desk, "Leg", "cube", "lightswitches-desk", {{x, 0.4f, 0.0f}, {0.07f, 0.8f, 0.6f}});
    // Returned so that the desk lamp can be made its child and move with it.
    return desk;
}

// The ceiling lamp's cord and shade, and its lamp: the glowing bulb, its
// halo and the pool of light on the floor.
SceneObject& addCeilingLamp(SceneObject& root) {
    SceneObject& fitting = root.addChild("CeilingLamp");
    fitting.transform().setLocalPosition({0.35f, 3.15f, 1.4f});
    addMeshChild(fitting, "Cord", "cylinder", "lightswitches-black", {{0.0f, 1.2f, 0.0f}, {0.03f, 1.2f, 0.03f}}).castShadows = false;
    addMeshChild(fitting, "Shade", "cone", "lightswitches-shade", {{0.0f, 0.0f, 0.0f}, {0.9f, 0.42f, 0.9f}});
    addMeshChild(fitting, "Cap", "cylinder", "lightswitches-brass", {{0.0f, 0.2f, 0.0f}, {0.14f, 0.05f, 0.14f}});
    // What the switch turns on and off is kept apart from the fitting, so the cord, shade and cap
    // stay visible when the lamp is dark.
    SceneObject& lamp = fitting.addChild("Lightobject");
    addMeshChild(lamp, "Bulb", "sphere", "lightswitches-bulb", {{0.0f, -0.08f, 0.0f}, {0.2f, 0.2f, 0.2f}});
    addMeshChild(lamp, "Halo", "quad", "lightswitches-halo", {{0.0f, -0.1f, -0.3f}, {1.9f, 1.9f, 1.0f}});
    // Turned by 90 degrees to lie flat. 3.15 - 3.12 leaves it 0.03 above the floor, just clear of
    // the rug, so it does not sink into either.
    addMeshChild(lamp, "Pool", "quad", "lightswitches-pool", {{-0.2f, -3.12f, -0.2f}, {3.4f, 2.6f, 1.0f}, {90, 0, 0}});
    return lamp;
}

// The desk lamp's base, arm and shade, and its lamp: the bulb under the
// shade, its halo and the light it throws on the desk.
SceneObject& addDeskLamp(SceneObject& desk) {
    SceneObject& stand = desk.addChild("DeskLamp");
    // The position is relative to the desk, and 0.86 is the desk top's upper face.
    stand.transform().setLocalPosition({0.25f, 0.86f, 0.05f});
    addMeshChild(stand, "Base", "cylinder", "lightswitches-lamp", {{0.0f, 0.02f, 0.0f}, {0.32f, 0.02f, 0.32f}});
    addMeshChild(stand, "Arm", "cylinder", "lightswitches-brass", {{0.0f, 0.3f, 0.0f}, {0.04f, 0.3f, 0.04f}, {0, 0, 12}});
    addMeshChild(stand, "Shade", "cone", "lightswitches-lamp", {{-0.17f, 0.55f, 0.0f}, {0.36f, 0.3f, 0.36f}, {0, 0, -40}});
    // Split from the stand for the same reason as the ceiling lamp's \"Lightobject\".
    SceneObject& lamp = stand.addChild("Lightobject2");
    addMeshChild(lamp, "Bulb", "sphere", "lightswitches-bulb", {{-0.26f, 0.48f, 0.0f}, {0.11f, 0.11f, 0.11f}});
    addMeshChild(lamp, "Halo", "quad", "lightswitches-desk-halo", {{-0.28f, 0.44f, -0.25f}, {1.0f, 1.0f, 1.0f}});
    // Lies 0.015 above the desk top to keep the two surfaces apart, and shares the halo's
    // material.
    addMeshChild(lamp, "Pool", "quad", "lightswitches-desk-halo", {{-0.45f, 0.015f, 0.0f}, {1.1f, 0.7f, 1.0f}, {90, 0, 0}});
    return lamp;
}

}  // namespace

Template lightSwitchesTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Needed before the builders below, which look the materials up by name.
        defineLightSwitchesAssets();
        addStageCamera(root, {.at = {0.2f, 1.75f, -3.4f},
                              .lookAt = {0.2f, 1.6f, kWallZ},
                              .background = {0.05f, 0.06f, 0.14f, 1.0f},
                              .fieldOfView = 48.0f,
                              .fitWidth = 4.7f});
        Light& roomLight = addStageLight(root, "RoomLight", {0.25f, -1.0f, 0.55f});

        SceneObject& desk = addRoom(root);
        SceneObject& ceilingLamp = addCeilingLamp(root);
        SceneObject& deskLamp = addDeskLamp(desk);
        // The room opens with the ceiling lamp lit and this one dark. The looks hidden further
        // down have to agree with that: white shows on, black shows off.
        deskLamp.setActive(false);

        const SwitchLooks white = addSwitch(root, "WhiteSwitch", -0.55f, "whitebutton", "lightswitches-white",
                                            "lightswitches-rocker-white", "whiteonbutton", "whiteoffbutoff");
        const SwitchLooks black = addSwitch(root, "BlackSwitch", 0.15f, "blackbutton", "lightswitches-black",
                                            "lightswitches-rocker-black", "buttonblckon", "buttonblckoff");
        white.off->setActive(false);
        black.on->setActive(false);

        SceneObject& canvas = addToyCanvas(root);
        SceneObject& offpanel = ui::fill(canvas, "offpanel");
        Image& dark = ui::assetImage(offpanel, "white", {0.01f, 0.02f, 0.07f, 0.45f});
        // Otherwise the picture would keep its own proportions and leave part of the screen
        // uncovered.
        dark.preserveAspect = false;  // the whole screen
        // The panel covers everything, so it must not catch the taps meant for the switches behind
        // it.
        dark.raycastTarget = false;
        offpanel.setActive(false);
        addHintCard(canvas, "Tap a switch", {0.06f, 0.06f, 0.14f, 0.6f});

        SceneObject& switches = root.addChild("SwitchManager");
        SwitchManager& manager = switches.add<SwitchManager>();
        manager.Lightobject = ceilingLamp;
        manager.Lightobject2 = deskLamp;
        // Both looks of a switch are handed over, since one has to be hidden when the other is
        // shown.
        manager.whiteonbutton = *white.on;
        manager.whiteoffbutoff = *white.off;
        manager.buttonblckon = *black.on;
        manager.buttonblckoff = *black.off;
        manager.offpanel = offpanel;
        manager.switchsound = addSoundChild(switches, "switchsound", "lightswitches-click");
        switches.add<TouchSwitch>();

        RoomLighting& lighting = root.add<RoomLighting>();
        // These are the same objects that SwitchManager holds. RoomLighting looks at whether they
        // are active, so the two components need no link between them.
        lighting.ceilingLamp = ceilingLamp;
        lighting.deskLamp = deskLamp;
        lighting.roomLight = roomLight;
    });
}

}  // namespace tb
