/*
 * Turns a fixed table of games into the entries the hub is built from. The first call to
 * catalogue() walks the table once: each row's factory makes a template, which is wrapped so that
 * a connectivity check joins whatever it builds, and each icon is registered with the shared
 * assets as a drawing to be made later. The finished list is kept for the rest of the run, and
 * later calls return a view of that same list. A row's number and title also yield the icon key,
 * template name and analytics name, so editing them reaches further than the menu.
 */
#include "catalogue/catalogue.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/menu_icon.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "games/creative/balloon_pop/template.h"
#include "games/creative/balloon_pump/template.h"
#include "games/creative/board_shapes/template.h"
#include "games/creative/bubblewrap/template.h"
#include "games/creative/cookie/template.h"
#include "games/creative/dishes/template.h"
#include "games/creative/drawing/template.h"
#include "games/creative/hydraulic_press/template.h"
#include "games/creative/mist/template.h"
#include "games/creative/pencil_sharpener/template.h"
#include "games/creative/popit/template.h"
#include "games/creative/shark_toy/template.h"
#include "games/creative/slime/template.h"
#include "games/creative/soap/template.h"
#include "games/puzzle/blocks/template.h"
#include "games/puzzle/klondike/template.h"
#include "games/puzzle/matching3d/template.h"
#include "games/puzzle/photospin/template.h"
#include "games/puzzle/rubik/template.h"
#include "games/puzzle/slidingtiles/template.h"
#include "games/throwing/axe/template.h"
#include "games/throwing/basketball/template.h"
#include "games/throwing/bubbles/template.h"
#include "games/throwing/cutters/template.h"
#include "games/throwing/harvest/template.h"
#include "games/throwing/papertoss/template.h"
#include "games/throwing/vegetables/template.h"
#include "games/toys/bowling/template.h"
#include "games/toys/cans/template.h"
#include "games/toys/coins/template.h"
#include "games/toys/darts/template.h"
#include "games/toys/dice/template.h"
#include "games/toys/glass/template.h"
#include "games/toys/lightswitches/template.h"
#include "games/toys/magnets/template.h"
#include "games/toys/marbles/template.h"
#include "games/toys/nails/template.h"
#include "games/toys/puppet/template.h"
#include "games/toys/screw/template.h"
#include "games/toys/shredder/template.h"
#include "games/toys/slicer/template.h"
#include "games/toys/smiley/template.h"
#include "games/toys/spinner/template.h"
#include "games/toys/springpipe/template.h"
#include "games/toys/stapler/template.h"
#include "games/toys/stoneskipping/template.h"
#include "games/toys/tictac/template.h"
#include "games/toys/utensils/template.h"
#include "games/toys/whackamole/template.h"
#include "catalogue/icons/icons.h"
#include "catalogue/placeholder_template.h"
#include "hub/hub_scene.h"
#include "services/internetcheckscript.h"

namespace tb {
namespace {

using TemplateFactory = Template (*)(std::string name);

// The tile colours of the four kinds of game.
constexpr Color kFidget{0.98f, 0.5f, 0.62f, 1.0f};
constexpr Color kPhysics{0.36f, 0.66f, 0.98f, 1.0f};
constexpr Color kCreative{0.7f, 0.5f, 0.95f, 1.0f};
constexpr Color kPuzzle{0.32f, 0.78f, 0.68f, 1.0f};
constexpr Color kMachine{0.98f, 0.66f, 0.3f, 1.0f};

// One row of the game table. It holds only plain values, string literals and a function pointer,
// which is what lets the whole table be a compile-time constant.
struct GameRow {
    // Goes into the icon key and the template name, so two rows with one number would register
    // their icons under the same key.
    int number;
    // The analytics name is derived from this text, so rewording a title also changes the name its
    // events are counted under.
    const char* title;
    // Zero-based and independent of the row order: the table uses each value from 0 to 49 once, so
    // moving a game means renumbering the ones it displaces.
    int menuPosition;
    const char* picture;   // name of the drawing on the icon (catalogue/icons)
    Color tile;
    TemplateFactory make;  // nullptr: not built yet
};

// Numbers are fixed by the hub's per-game rules: see the README's table.
constexpr std::array<GameRow, 50> kGames{{
    {1, "Bubble Bursting", 3, "bubbles", kFidget, bubbleBurstingTemplate},
    {2, "Rubik's Cube", 27, "rubik", kPuzzle, rubiksCubeTemplate},
    {3, "Slime", 1, "slime", kFidget, slimeTemplate},
    {4, "Fidget Spinner", 4, "spinner", kFidget, fidgetSpinnerTemplate},
    {5, "Pop It", 0, "pop-it", kFidget, popItTemplate},
    {6, "Paper Toss", 10, "paper-toss", kPhysics, paperTossTemplate},
    {7, "Dice Rolling", 9, "dice", kPhysics, diceRollingTemplate},
    {8, "Can Knock Down", 8, "cans", kPhysics, canKnockDownTemplate},
    {9, "Basketball", 11, "basketball", kPhysics, basketballTemplate},
    {10, "3D Matching", 31, "matching", kPuzzle, matching3dTemplate},
    {11, "Darts", 12, "darts", kPhysics, dartsTemplate},
    {12, "Bowling", 13, "bowling", kPhysics, bowlingTemplate},
    {13, "Axe Chopping", 33, "axe", kMachine, axeChoppingTemplate},
    {14, "Sliding Tiles", 32, "sliding-tiles", kPuzzle, slidingTilesTemplate},
    {15, "Bubble Wrap", 2, "bubble-wrap", kFidget, bubbleWrapTemplate},
    {16, "Mist Removal", 19, "mist", kCreative, mistRemovalTemplate},
    {17, "Vegetable Chopping", 35, "vegetables", kMachine, vegetableChoppingTemplate},
    {18, "Klondike", 28, "cards", kPuzzle, klondikeTemplate},
    {19, "Glass Balancing", 46, "glasses", kMachine, glassBalancingTemplate},
    {20, "Crop Harvest", 37, "harvest", kMachine, cropHarvestTemplate},
    {21, "Coin Search", 47, "coins", kMachine, coinSearchTemplate},
    {22, "Block Puzzle", 29, "blocks", kPuzzle, blockPuzzleTemplate},
    {23, "Tic Tac Toss", 15, "tic-tac", kPhysics, ticTacTossTemplate},
    {24, "Stone Skipping", 16, "stone-skipping", kPhysics, stoneSkippingTemplate},
    {25, "Shredder", 38, "shredder", kMachine, shredderTemplate},
    {26, "Utensil Shredder", 39, "utensils", kMachine, utensilShredderTemplate},
    {27, "Magnets", 40, "magnets", kMachine, magnetsTemplate},
    {28, "Photo Spin", 30, "photo-spin", kPuzzle, photoSpinTemplate},
    {29, "Finger Painting", 18, "painting", kCreative, fingerPaintingTemplate},
    {30, "Soap Cutting", 22, "soap", kCreative, soapCuttingTemplate},
    {31, "Screw And Nut", 41, "screw", kMachine, screwAndNutTemplate},
    {32, "Hydraulic Press", 24, "press", kCreative, hydraulicPressTemplate},
    {33, "Shark Toy", 7, "shark", kFidget, sharkToyTemplate},
    {34, "Marbles", 14, "marbles", kPhysics, marblesTemplate},
    {35, "Balloon Popping", 6, "balloons", kFidget, balloonPoppingTemplate},
    {36, "Pencil Sharpener", 25, "pencil", kCreative, pencilSharpenerTemplate},
    {37, "Board Shapes", 26, "board-shapes", kCreative, boardShapesTemplate},
    {38, "Cutting Machines", 34, "ingots", kMachine, cuttingMachinesTemplate},
    {39, "Whack A Mole", 17, "mole", kPhysics, whackAMoleTemplate},
    {40, "Dish Washing", 21, "dishes", kCreative, dishWashingTemplate},
    {41, "Slice Machine", 36, "slicer", kMachine, sliceMachineTemplate},
    {42, "Spring Pipe", 42, "spring", kMachine, springPipeTemplate},
    {43, "Cookie Carving", 20, "cookie", kCreative, cookieCarvingTemplate},
    {44, "Stapler", 43, "stapler", kMachine, staplerTemplate},
    {45, "Puppet", 44, "puppet", kMachine, puppetTemplate},
    {46, "Nail Hammering", 45, "nails", kMachine, nailHammeringTemplate},
    {47, "Smiley Faces", 5, "smileys", kFidget, smileyFacesTemplate},
    {48, "Soap Knife Pusher", 23, "soap-knife", kCreative, soapKnifePusherTemplate},
    {49, "Light Switches", 48, "light-switch", kMachine, lightSwitchesTemplate},
    {50, "Balloon Pumping", 49, "balloon-pump", kMachine, balloonPumpingTemplate},
}};

// Every game copy re-tests connectivity when it opens, so that the ad layer
// sees a network that has come back since the last check.
Template withConnectivityCheck(const Template& game) {
    // The lambda captures the template by value because the argument may be a temporary, as it is
    // in makeCatalogue(), and is gone by the time the new template is built. The wrapper keeps the
    // game's own name.
    return Template(game.name(), [game](SceneObject& root) {
        // The game fills the root first, so the check is added beside a complete set of the game's
        // own objects.
        game.build(root);
        root.addChild("internetcheckscript").add<internetcheckscript>();
    });
}

// "Can Knock Down" -> "can_knock_down"; "Rubik's Cube" -> "rubiks_cube".
std::string analyticsName(const char* title) {
    // Letters and digits are kept in lower case, a space becomes one underscore, and any other
    // character vanishes without leaving a gap. "3D Matching" gives "3d_matching", and the
    // apostrophe in "Rubik's" simply closes up.
    std::string name;
    for (const char* c = title; *c; ++c) {
        // The character tests of <cctype> are undefined for negative values, which a plain char
        // can hold for anything outside ASCII.
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch)) {
            name.push_back(static_cast<char>(std::tolower(ch)));
        } else if (ch == ' ' && !name.empty() && name.back() != '_') {
            // Reached only when the name has begun and does not already end in an underscore, so
            // leading spaces and runs of spaces add nothing extra. The emptiness test has to come
            // first, since back() on an empty string is undefined.
            name.push_back('_');
        }
    }
    return name;
}

// Entries come out in table order, which is what makes entry N - 1 game N; a row inserted out of
// order would break that lookup. Besides returning the list, this registers one texture per game
// with the shared assets, so it is meant to run once.
std::vector<CatalogueEntry> makeCatalogue() {
    std::vector<CatalogueEntry> entries;
    entries.reserve(kGames.size());
    for (const GameRow& row : kGames) {
        CatalogueEntry entry;
        entry.number = row.number;
        entry.title = row.title;
        entry.analyticsName = analyticsName(row.title);
        entry.menuPosition = row.menuPosition;
        // The same key is used below to register the texture, so the hub finds the drawing by this
        // name; game 3 gets "icon-3".
        entry.icon = "icon-" + std::to_string(row.number);
        // Number and title together, for example "Game 2 Rubik's Cube".
        const std::string templateName = "Game " + std::to_string(row.number) + " " + row.title;
        entry.gameTemplate = withConnectivityCheck(
            row.make ? row.make(templateName) : placeholderTemplate(templateName, row.title, entry.icon, row.tile));
        // Icons are drawn the first time something shows them.
        assets().defineTexture(entry.icon, [picture = row.picture, title = entry.title, tile = row.tile] {
            // Runs long after the loop has moved on, so the lambda holds its own captures instead
            // of referring to the local entry. The picture is a bare pointer, which stays valid
            // because it points at a string literal.
            return menuIcon(iconDrawing(picture), title, tile, 256);
        });
        // The move has to come last: the texture registration above still reads the entry's icon
        // and title.
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

// The list is built on the first call, not at program start, so the shared assets are not touched
// before someone asks for the catalogue. Initialisation of a local static is also guarded against
// two threads arriving at once. The vector is never changed afterwards, so the returned span stays
// valid.
std::span<const CatalogueEntry> catalogue() {
    static const std::vector<CatalogueEntry> entries = makeCatalogue();
    return entries;
}

// If nothing has asked for the catalogue yet, this call also builds it and registers the icons.
void buildAppScene(Scene& scene) { buildHubScene(scene, catalogue()); }

}  // namespace tb
