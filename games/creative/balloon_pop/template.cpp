/*
 * Builds the whole balloon scene when the template is spawned: camera, light, sky, game component,
 * sounds, boards, confetti and canvas. The helpers compute twelve positions per board, create the
 * balloons there and store their handles in the objectdetect component, which runs the game from
 * those lists. Several strings and orders tie the two together: the balloon tag, the material
 * names, the method name given to the buttons, and the matching order of colours and bursts.
 */
#include "games/creative/balloon_pop/template.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/balloon/balloon_look.h"
#include "common/kit/particles.h"
#include "common/hud/item_buttons.h"
#include "common/staging/counter_panel.h"
#include "common/staging/highlight_frame.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/balloon_pop/balloon_bob.h"
#include "games/creative/balloon_pop/balloon_pop_assets.h"
#include "games/creative/balloon_pop/ballonemojis.h"
#include "games/creative/balloon_pop/objectdetect.h"

namespace tb {
namespace {

constexpr float kViewHalfHeight = 5.6f;
constexpr float kBalloonScale = 1.2f;
constexpr float kButtonSize = 128.0f;
constexpr float kButtonGap = 10.0f;

using Layout = std::array<Vec2, kBalloonsPerBoard>;

// Rows of `counts` balloons, the rows `rowStep` apart and centred on `middle`.
Layout rows(std::initializer_list<int> counts, float columnStep, float rowStep, float middle, float stagger = 0.0f) {
    // The first row lies half the total height above the middle. Four rows 1.85 apart around -0.6
    // start at -0.6 + 1.85 * 3 * 0.5 = 2.175 and end at -3.375.
    Layout out{};
    std::size_t n = 0;
    const float top = middle + rowStep * (static_cast<float>(counts.size()) - 1) * 0.5f;
    int row = 0;
    for (int count : counts) {
        // Even rows move left and odd rows right by the stagger, so 0.35 sets neighbouring rows
        // 0.7 apart sideways.
        const float shift = (row % 2) ? stagger : -stagger;
        // Each row is centred on its own count: three balloons with a step of 1.6 stand at -1.6, 0
        // and 1.6 before the shift. The check on n keeps a longer list of counts from writing past
        // the array; a shorter one would leave the remaining balloons at the origin.
        for (int i = 0; i < count && n < out.size(); ++i)
            out[n++] = {(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * columnStep + shift,
                        top - rowStep * static_cast<float>(row)};
        ++row;
    }
    return out;
}

Layout ring() {
    Layout out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Twelve steps of 30 degrees, starting a quarter turn round so that balloon 0 is at the
        // top, at (0, 2.1); balloon 3 is then at the far left, at (-2, -0.6).
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(out.size()) + kPi / 2;
        out[i] = {std::cos(a) * 2.0f, -0.6f + std::sin(a) * 2.7f};
    }
    return out;
}

Layout heart() {
    // The order matters as well as the shape, because fixedColour() alternates this board's
    // colours by index: swapping two points can swap their colours.
    return {{{-0.95f, 1.95f}, {0.95f, 1.95f}, {-2.05f, 1.2f}, {2.05f, 1.2f}, {0.0f, 0.95f}, {-2.15f, -0.25f},
             {2.15f, -0.25f}, {-1.5f, -1.45f}, {1.5f, -1.45f}, {-0.75f, -2.45f}, {0.75f, -2.45f}, {0.0f, -3.3f}}};
}

Layout layoutOf(int board) {
    // The counts of each rows() call add up to kBalloonsPerBoard, for example 1 + 2 + 3 + 3 + 2 +
    // 1 = 12. Keep that sum when changing a shape.
    switch (board) {
        case 0: return rows({3, 3, 3, 3}, 1.6f, 1.85f, -0.6f);
        case 1: return rows({3, 3, 3, 3}, 1.45f, 1.85f, -0.6f, 0.35f);
        case 2: return ring();
        case 3: return rows({1, 2, 3, 3, 2, 1}, 1.38f, 1.1f, -0.6f);
        case 4: return heart();
        case 5: return rows({4, 3, 3, 2}, 1.35f, 1.85f, -0.6f);
        // Pairs 2.6 apart with a stagger of 0.6 stand at x -1.9 and 0.7 in one row and at -0.7 and
        // 1.9 in the next.
        default: return rows({2, 2, 2, 2, 2, 2}, 2.6f, 1.1f, -0.6f, 0.6f);
    }
}

// The colours boards 4..6 keep (indices into the colour list).
int fixedColour(int board, int balloon) {
    switch (board) {
        case 4: return balloon % 2 == 0 ? 0 : 5;
        // The limits 4, 7 and 10 are the running totals of this board's rows of 4, 3, 3 and 2, so
        // each row gets one colour: blue, green, yellow, then purple.
        case 5: return balloon < 4 ? 1 : balloon < 7 ? 3 : balloon < 10 ? 2 : 4;
        // Runs through all six colours twice over twelve balloons.
        default: return balloon % 6;
    }
}

SceneObject& addBalloon(SceneObject& board, int number, Vec2 at, const std::string& colour) {
    SceneObject& balloon = board.addChild("Balloon " + std::to_string(number));
    // popAt() compares against this exact spelling; with another tag the balloon could not be
    // popped.
    balloon.setTag("ballon");
    balloon.transform().setLocalPosition({at.x, at.y, 0.0f});
    balloon.transform().setLocalScale({kBalloonScale, kBalloonScale, kBalloonScale});
    // Gives each balloon a fixed tilt between -8 and 8 degrees that looks random but is the same
    // each time: number 1 gives 37 % 17 - 8 = -5, number 2 gives -2.
    balloon.transform().setLocalEulerAngles({0.0f, 0.0f, static_cast<float>((number * 37) % 17) - 8.0f});
    balloon.add<MeshRenderer>(assets().mesh("balloon-round"), assets().material("balloonpop-" + colour));
    balloon.add<SphereCollider>(0.55f, Vec3{0.0f, 0.05f, 0.0f});

    SceneObject& knot = balloon.addChild("Knot");
    knot.transform().setLocalPosition({0.0f, -0.66f, 0.0f});
    // Starts in the balloon's colour and follows it later, since layOut() recolours the mesh
    // renderers of the children too.
    knot.add<MeshRenderer>(assets().mesh("balloon-knot"), assets().material("balloonpop-" + colour));
    SceneObject& string = balloon.addChild("String");
    string.transform().setLocalPosition({0.0f, -0.98f, 0.0f});
    string.transform().setLocalScale({0.025f, 0.3f, 0.025f});
    // layOut() recognises the string by the start of this material name and leaves it alone.
    string.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("balloonpop-string"));

    BalloonBob& bob = balloon.add<BalloonBob>();
    // The different phases and the four speeds from 1.4 to 1.7 keep neighbouring balloons from
    // moving in step.
    bob.phase = static_cast<float>(number) * 1.7f;
    bob.speed = 1.4f + 0.1f * static_cast<float>(number % 4);
    ballonemojis& faces = balloon.add<ballonemojis>();
    // One face per emoji picture is made up front and hidden. They are sprites, not meshes, so
    // recolouring a balloon does not affect them.
    for (int e = 0; e < kEmojiCount; ++e) {
        SceneObject& face = balloon.addChild("Emoji " + std::to_string(e));
        face.transform().setLocalPosition({0.0f, 0.06f, -0.56f});
        face.add<SpriteRenderer>(assets().sprite("balloonpop-emoji-" + std::to_string(e))).sortingOrder = 5;
        face.setActive(false);
        faces.emojies.push_back(&face);
    }
    return balloon;
}

void addBoards(SceneObject& root, objectdetect& game) {
    SceneObject& boards = root.addChild("Boards");
    for (int f = 0; f < kBalloonBoards; ++f) {
        SceneObject& board = boards.addChild("Board " + std::to_string(f));
        const Layout layout = layoutOf(f);
        // Dereferenced without a check, which holds as long as kBalloonBoards stays within the
        // boards balloonsOf() knows.
        std::vector<Handle<SceneObject>>& list = *game.balloonsOf(f);
        for (int i = 0; i < kBalloonsPerBoard; ++i) {
            // Boards 0..3 only need a starting colour here, as layOut() draws new ones whenever it
            // shows them.
            const int colour = f >= 4 ? fixedColour(f, i) : i % 5;
            list.push_back(&addBalloon(board, i, layout[static_cast<std::size_t>(i)],
                                       kBalloonColours[static_cast<std::size_t>(colour)].name));
        }
        // Matches the board 0 that objectdetect::start() lays out.
        board.setActive(f == 0);
        game.b.push_back(&board);
    }
}

void addCounter(SceneObject& canvas, objectdetect& game) {
    CounterPanelLook look;
    look.caption = "Popped";
    look.numberName = "counttext";
    game.counttext = addCounterPanel(canvas, look);
}

void addBoardButtons(SceneObject& canvas, objectdetect& game) {
    ItemButtons look;
    look.count = kBalloonBoards;
    look.perRow = kBalloonBoards;
    look.size = {kButtonSize, kButtonSize};
    look.gap = kButtonGap;
    look.bottom = 110.0f;
    look.name = "Board";
    look.picture = [](int i) { return "balloonpop-board-" + std::to_string(i); };
    look.highlight = highlightFramePicture();
    look.highlightMargin = 0.0f;
    // The method is bound by name and must match the one registered in objectdetect::reflect().
    // The highlights go into game.selected, where layOut() switches them by board index.
    const std::vector<SceneObject*> buttons = addItemButtons(canvas, "BoardButtons", game, "emojiesbutton", look, &game.selected);
    // The board's number on the balloon of its button, in a deeper shade of the tile.
    for (int i = 0; i < kBalloonBoards; ++i) {
        SceneObject& number = ui::fill(*buttons[static_cast<std::size_t>(i)], "Number");
        ui::place(number, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -4.0f});
        // Seven buttons share six colours, so the seventh wraps round to the first, red.
        const Color tile = kBalloonColours[static_cast<std::size_t>(i) % kBalloonColours.size()].color;
        // The number takes no part in raycasts, so a tap on it still reaches the button
        // underneath.
        ui::label(number, "Text", std::to_string(i + 1), 50, Color{tile.r * 0.7f, tile.g * 0.7f, tile.b * 0.7f, 1},
                  TextAnchor::MiddleCenter, true)
            .raycastTarget = false;
    }
}

}  // namespace

Template balloonPoppingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Both sets of assets must be defined before the lines below look up materials, sprites
        // and sounds by name.
        defineBalloonAssets();
        defineBalloonPopAssets();
        Camera::addOrthographicMain(root, kBalloonSkyTop, kViewHalfHeight);
        SceneObject& light = root.addChild("Sun");
        light.transform().setRotation(lookRotation({0.35f, -0.5f, 1.0f}));
        light.add<Light>().intensity = 1.05f;
        SceneObject& sky = root.addChild("Sky");
        sky.transform().setLocalPosition({0.0f, 0.0f, 5.0f});
        sky.add<SpriteRenderer>(assets().sprite("balloonpop-sky")).sortingOrder = -20;

        objectdetect& game = root.add<objectdetect>();
        game.mainGame = &root;
        // Colour and burst are added in the same pass so that they share an index, which popAt()
        // relies on to choose the burst. All six are needed: pink is never drawn at random but
        // appears on boards 4 and 6.
        for (const BalloonColour& c : kBalloonColours) {
            game.colors.push_back(assets().material(std::string("balloonpop-") + c.name));
            game.effects.push_back(balloonBurstTemplate(std::string("Burst ") + c.name, c.color));
        }
        for (int i = 0; i < kBalloonPopSounds; ++i)
            game.sounds.push_back(&root.addChild("Pop " + std::to_string(i))
                                       .add<AudioSource>(assets().sound("balloon-pop-" + std::to_string(i))));
        addBoards(root, game);
        SceneObject& cleared = root.addChild("Cleared");
        ConfettiLook look;
        look.at = {0.0f, 1.0f, -1.0f};
        addConfettiBurst(cleared, "Confetti", look);
        // Stays hidden until popAt() switches it on for a cleared board.
        cleared.setActive(false);
        game.clearedEffect = &cleared;

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        addCounter(canvas, game);
        addBoardButtons(canvas, game);
    });
}

}  // namespace tb
