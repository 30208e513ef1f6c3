/*
 * Builds the whole painting scene in code: helper functions add the palette, tools, frames strip,
 * save popup and gallery under one UI canvas, and write the objects they make into the fields of a
 * single DrawingCanvas component. Buttons reach that component through bindings that name its
 * methods as strings, some with a fixed integer argument, so a method renamed there must be
 * renamed here too. Markers and frames are found by index, which makes the order of the push_back
 * calls part of the contract. Sibling order decides what covers what: later children lie over
 * earlier ones.
 */
#include "games/creative/drawing/template.h"

#include <array>
#include <string>

#include "common/kit/popup_card.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/drawing/drawing_assets.h"
#include "games/creative/drawing/drawing_button.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/set_color_button.h"

namespace tb {
namespace {

constexpr Vec2 kCanvasSize{960.0f, 1180.0f};  // canvas pixels: one layout unit each
constexpr Vec2 kBoardCentre{0.0f, 135.0f};
constexpr Color kInk{0.22f, 0.20f, 0.34f, 1.0f};
constexpr Color kCard{1.0f, 1.0f, 1.0f, 0.96f};

struct Swatch {
    const char* name;
    Color colour;
};
// A swatch's position here is also its marker number. addPalette centres exactly ten of them, so
// adding or removing one means changing the 4.5 there as well.
constexpr std::array<Swatch, 10> kPalette = {{
    {"Red", {0.93f, 0.20f, 0.22f, 1}},   {"Orange", {1.00f, 0.55f, 0.10f, 1}},
    {"Yellow", {1.00f, 0.86f, 0.15f, 1}}, {"Green", {0.30f, 0.75f, 0.30f, 1}},
    {"Teal", {0.10f, 0.72f, 0.75f, 1}},   {"Blue", {0.20f, 0.42f, 0.95f, 1}},
    {"Purple", {0.58f, 0.32f, 0.86f, 1}}, {"Pink", {1.00f, 0.50f, 0.72f, 1}},
    {"Brown", {0.55f, 0.35f, 0.20f, 1}},  {"Black", {0.10f, 0.10f, 0.12f, 1}},
}};
// One of these has to equal the canvas's starting drawingSize, or no tool is marked as chosen when
// the scene opens.
constexpr std::array<int, 3> kPencilSizes = {4, 10, 20};
constexpr std::array<int, 2> kEraserSizes = {16, 40};


// Touches are off unless asked for, so that icons, dots and rings laid over a button do not take
// the press meant for it.
Image& plainImage(SceneObject& object, Color colour, bool raycast = false) {
    Image& image = object.add<Image>();
    image.color = colour;
    image.raycastTarget = raycast;
    return image;
}

// A highlight that shows which swatch or tool is chosen: a ring around the
// button and a small dot under it.
void addMarkers(SceneObject& button, DrawingCanvas& canvas, float size, bool shown) {
    // Ring and dot are pushed together, once per button, so one index finds both: entries 0 to 9
    // belong to the ten swatches and 10 to 14 to the five tools.
    SceneObject& ring = button.addChild("colormarker");
    ui::place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size + 26.0f, size + 26.0f});
    plainImage(ring, kInk).sprite = assets().sprite("ring");
    ring.setActive(shown);
    canvas.colormarkers.push_back(ring);

    SceneObject& dot = button.addChild("pencilselect");
    ui::place(dot, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -24.0f}, {14.0f, 14.0f});
    plainImage(dot, kInk).sprite = assets().sprite("circle");
    dot.setActive(shown);
    canvas.pencilselect.push_back(dot);
}

// A round button in the toolbar.
Button& roundButton(SceneObject& parent, const std::string& name, Vec2 position, float size, Color colour) {
    SceneObject& object = parent.addChild(name);
    ui::place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    // Not made with plainImage, which would turn touches off: the button is pressed through this
    // face.
    Image& face = object.add<Image>();
    face.sprite = assets().sprite("circle");
    face.color = colour;
    return object.add<Button>();
}

// Has to run before addTools, which numbers its markers from the end of the palette. A click on a
// swatch does two things: the setter passes on its colour and ChangeMarker moves the highlight.
void addPalette(SceneObject& toolbar, DrawingCanvas& canvas) {
    SceneObject& row = toolbar.addChild("Palette");
    ui::place(row, {0, 1}, {1, 1}, {0.0f, -80.0f}, {0.0f, 120.0f});
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        // 4.5 is the middle of the indices 0 to 9, so the row is centred: the first swatch stands
        // at -441 and the last at 441.
        const float x = (static_cast<float>(i) - 4.5f) * 98.0f;
        Button& button = roundButton(row, kPalette[i].name, {x, 0.0f}, 78.0f, kPalette[i].colour);
        SetColorButton& setter = button.object().add<SetColorButton>();
        setter.color = kPalette[i].colour;
        setter.drawingCanvas = canvas;
        button.onClick.addBinding(setter, "OnClick");
        button.onClick.addBinding(canvas, "ChangeMarker", static_cast<int>(i));
        // Shows Red as chosen at the start; this lights the marker only and does not set the
        // canvas's colour.
        addMarkers(button.object(), canvas, 78.0f, i == 0);
    }
}

void addTools(SceneObject& toolbar, DrawingCanvas& canvas) {
    SceneObject& row = toolbar.addChild("Tools");
    ui::place(row, {0, 1}, {1, 1}, {0.0f, -215.0f}, {0.0f, 120.0f});
    // Equals the number of rings pushed so far, 10, so the first tool's ChangeMarker argument
    // points at its own ring.
    canvas.firstToolMarker = static_cast<int>(kPalette.size());
    int marker = canvas.firstToolMarker;
    float x = -400.0f;
    // Captures x and marker by reference and advances both on each call, so the tools stand and
    // are numbered in the order of the calls below.
    auto tool = [&](const std::string& name, const char* glyph, int size, const char* method) {
        Button& button = roundButton(row, name, {x, 0.0f}, 100.0f, Color{0.95f, 0.95f, 1.0f, 1});
        SceneObject& icon = button.object().addChild("Icon");
        ui::place(icon, {0, 0}, {1, 1}, {-14.0f, 8.0f}, {-34.0f, -34.0f});
        plainImage(icon, Color::white()).sprite = assets().sprite(glyph);
        // The brush's size as a dot at the lower right.
        SceneObject& dot = button.object().addChild("Size");
        // Grows with the brush but stays inside the 100 unit button: size 4 gives 11.6 units and
        // size 40 gives 44.
        const float d = 8.0f + static_cast<float>(size) * 0.9f;
        ui::place(dot, {1, 0}, {1, 0}, {-22.0f, 22.0f}, {d, d});
        plainImage(dot, kInk).sprite = assets().sprite("circle");
        button.onClick.addBinding(canvas, method, size);
        button.onClick.addBinding(canvas, "ChangeMarker", marker++);
        // Compared as a std::string because == on two char pointers would compare addresses.
        // Testing the method as well keeps an eraser of the same size from being marked too.
        const bool startTool = std::string(method) == "TogglePencilWithSize" && size == canvas.drawingSize;
        addMarkers(button.object(), canvas, 100.0f, startTool);
        x += 150.0f;
    };
    for (int size : kPencilSizes) tool("Pencil" + std::to_string(size), kDrawingPencil, size, "TogglePencilWithSize");
    // Widens the gap between the two groups: pencils stand at -400, -250 and -100, erasers at 100
    // and 250.
    x += 50.0f;
    for (int size : kEraserSizes) tool("Eraser" + std::to_string(size), kDrawingEraser, size, "ToggleEraserWithSize");
}

Button& actionButton(SceneObject& parent, const std::string& name, const std::string& caption, float x, Color colour) {
    return ui::button(parent, name, caption, {0.5f, 0.0f}, {x, 90.0f}, {230.0f, 110.0f}, colour, 44);
}

void addFramesPanel(SceneObject& canvasObject, DrawingCanvas& canvas, Button& opener) {
    SceneObject& panel = canvasObject.addChild("FramesPanel");
    // The panel reaches from 510 to 720 above the screen's bottom edge, while the toolbar ends at
    // 490.
    ui::place(panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 615.0f}, {1040.0f, 210.0f});  // just above the toolbar
    ui::roundedImage(panel, kCard);
    for (int n = 0; n < kDrawingFrameCount; ++n) {
        // frames and selected each gain one entry per turn, so n, the argument given to
        // framesbutton, fits both lists.
        canvas.frames.push_back(drawingFrameAsset(n));
        SceneObject& choice = panel.addChild("Frame" + std::to_string(n + 1));
        // Subtracting 2.5 centres a row of six, from -412.5 to 412.5; another frame count needs
        // another offset.
        ui::place(choice, {0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(n) - 2.5f) * 165.0f, 0.0f}, {140.0f, 160.0f});
        Image& look = choice.add<Image>();
        look.spriteAsset = canvas.frames.back();  // made by the time the panel first shows
        look.type = ImageType::Sliced;
        look.pixelsPerUnitMultiplier = 2.5f;
        Button& button = choice.add<Button>();
        button.onClick.addBinding(canvas, "framesbutton", n);
        SceneObject& highlight = choice.addChild("selected");
        ui::place(highlight, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -10.0f}, {60.0f, 10.0f});
        ui::roundedImage(highlight, kInk).raycastTarget = false;
        highlight.setActive(n == 0);
        canvas.selected.push_back(highlight);
    }
    panel.setActive(false);
    // The listener keeps a handle instead of a reference, so a click after the panel is gone finds
    // null and does nothing.
    Handle<SceneObject> shown = panel;
    opener.onClick.addListener([shown] {
        if (SceneObject* p = shown.get()) p->setActive(!p->activeSelf());
    });
}

void addSavePopup(SceneObject& canvasObject, DrawingCanvas& canvas) {
    // The layer is what the canvas keeps as the popup; the title and buttons go on the card inside
    // it.
    auto [layer, card] = addPopupCard(canvasObject, "Savepopup", {.size = {860.0f, 620.0f}});
    canvas.Savepopup = layer;
    Text& title = ui::label(card, "Title", "Save your drawing", 60, kInk, TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 1}, {1, 1}, {0.0f, -110.0f}, {-60.0f, 100.0f});
    ui::button(card, "Update", "Update", {0.5f, 0.5f}, {0.0f, 10.0f}, {620.0f, 130.0f}, Color{0.30f, 0.62f, 0.95f, 1})
        .onClick.addBinding(canvas, "SaveasUpdate");
    ui::button(card, "SaveAsNew", "Save as new", {0.5f, 0.5f}, {0.0f, -160.0f}, {620.0f, 130.0f},
               Color{0.35f, 0.78f, 0.45f, 1})
        .onClick.addBinding(canvas, "SaveAsNew");
    ui::button(card, "Close", "X", {1, 1}, {-70.0f, -70.0f}, {90.0f, 90.0f}, Color{0.95f, 0.45f, 0.50f, 1})
        .onClick.addBinding(canvas, "CloseSavepopup");
}

// A saved drawing in the gallery, sized by the grid when the gallery fills;
// a pale card until its picture arrives (shown untinted).
Template thumbnailTemplate() {
    return Template("Drawing", [](SceneObject& root) {
        RectTransform::of(root).sizeDelta = {300.0f, 370.0f};
        Image& picture = root.add<Image>();
        picture.preserveAspect = true;
        picture.color = Color{0.89f, 0.90f, 0.97f, 1.0f};
        Button& button = root.add<Button>();
        root.add<DrawingButton>().thisbutton = button;
    });
}

void addGallery(SceneObject& canvasObject, DrawingCanvas& canvas) {
    SceneObject& panel = canvasObject.addChild("DrawingsPanel");
    ui::place(panel, {0, 0}, {1, 1});
    // Takes touches, unlike other plain images, so that a finger on the open gallery does not
    // reach the drawing underneath.
    plainImage(panel, Color{0.93f, 0.94f, 1.0f, 1.0f}, true);
    canvas.DrawingsPanel = panel;

    Text& title = ui::label(panel, "Title", "My Drawings", 76, kInk, TextAnchor::MiddleCenter, true);
    ui::place(title.object(), {0, 1}, {1, 1}, {0.0f, -120.0f}, {0.0f, 140.0f});

    SceneObject& view = panel.addChild("Scroll View");
    // Stretched, then shrunk by 480 and lowered by 30, the view leaves 270 units free at the top
    // and 210 at the bottom. The title ends at 190 and the button below reaches up to 195, so
    // neither is covered.
    ui::place(view, {0, 0}, {1, 1}, {0.0f, -30.0f}, {-60.0f, -480.0f});
    ui::roundedImage(view, Color{0.80f, 0.83f, 0.96f, 1.0f});
    ScrollRect& scroll = view.add<ScrollRect>();
    scroll.horizontal = false;
    SceneObject& content = view.addChild("parentobj");
    RectTransform& contentRect = ui::place(content, {0, 1}, {1, 1}, {}, {0.0f, 480.0f});
    // With the pivot on the top edge, a change of height moves the bottom edge only, and the first
    // row stays at the top of the view.
    contentRect.pivot = {0.5f, 1.0f};
    // Cells and columns are sized to the grid's width when the gallery fills.
    GridLayoutGroup& grid = content.add<GridLayoutGroup>();
    grid.spacing = {30.0f, 30.0f};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.childAlignment = TextAnchor::UpperCenter;
    grid.padding = {30.0f, 30.0f, 30.0f, 30.0f};
    scroll.content = contentRect;
    canvas.parentobj = contentRect;
    // Only the template is stored here; the grid starts empty.
    canvas.imagetemplate = thumbnailTemplate();

    Text& empty = ui::label(panel, "nodrawing", "No drawings yet.\nPaint something and tap Save!", 54, kInk);
    ui::place(empty.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 300.0f});
    canvas.nodrawing = empty.object();

    ui::button(panel, "CloseDrawingpanel", "Back to painting", {0.5f, 0.0f}, {0.0f, 130.0f}, {620.0f, 130.0f},
               Color{0.58f, 0.40f, 0.90f, 1})
        .onClick.addBinding(canvas, "CloseDrawingpanel");

    // A child of the gallery panel, not of the canvas object, so hiding the gallery hides this
    // popup with it.
    auto [layer, card] = addPopupCard(panel, "EditOptionPopup", {.size = {900.0f, 1300.0f}});
    canvas.EditOptionPopup = layer;
    SceneObject& preview = card.addChild("EditoptionImage");
    // Covers 70 to 870 units below the card's top, clear of the option buttons, whose upper edge
    // is at 1070. At 660 wide it also stops 5 units short of the close button.
    ui::place(preview, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -470.0f}, {660.0f, 800.0f});
    Image& previewImage = preview.add<Image>();
    previewImage.preserveAspect = true;
    previewImage.raycastTarget = false;
    canvas.EditoptionImage = previewImage;
    const float y = 170.0f;
    ui::button(card, "Edit", "Open", {0.5f, 0.0f}, {-270.0f, y}, {240.0f, 120.0f}, Color{0.30f, 0.62f, 0.95f, 1})
        .onClick.addBinding(canvas, "Edit");
    ui::button(card, "Delete", "Delete", {0.5f, 0.0f}, {0.0f, y}, {240.0f, 120.0f}, Color{0.95f, 0.40f, 0.42f, 1})
        .onClick.addBinding(canvas, "Delete");
    ui::button(card, "Share", "Share", {0.5f, 0.0f}, {270.0f, y}, {240.0f, 120.0f}, Color{0.35f, 0.78f, 0.45f, 1})
        .onClick.addBinding(canvas, "ShareDrawing");
    ui::button(card, "Close", "X", {1, 1}, {-70.0f, -70.0f}, {90.0f, 90.0f}, Color{0.60f, 0.60f, 0.70f, 1})
        .onClick.addBinding(canvas, "Close");
    // Hidden once everything is built; the handles stored in the canvas still refer to the objects
    // inside.
    panel.setActive(false);
}

}  // namespace

Template fingerPaintingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Comes first because the lines below look up sprites and sounds by the drawing asset
        // names.
        defineDrawingAssets();
        Camera::addOrthographicMain(root, Color{0.86f, 0.90f, 0.98f, 1.0f});

        SceneObject& canvasObject = root.addChild("Canvas");
        canvasObject.add<Canvas>().sortingOrder = 10;
        SceneObject& table = ui::fill(canvasObject, "Table");
        plainImage(table, Color::white()).sprite = assets().sprite(kDrawingTable);

        SceneObject& board = canvasObject.addChild("Board");
        ui::place(board, {0.5f, 0.5f}, {0.5f, 0.5f}, kBoardCentre, kCanvasSize);
        SceneObject& shadow = board.addChild("Shadow");
        // Anchored to the board's corners, the shadow is 35 units larger on each side before it is
        // shifted right and down.
        ui::place(shadow, {0, 0}, {1, 1}, {6.0f, -10.0f}, {70.0f, 70.0f});
        ui::roundedImage(shadow, Color{0.2f, 0.15f, 0.35f, 0.18f}).raycastTarget = false;
        SceneObject& paper = board.addChild("imageCanvas");
        ui::place(paper, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kCanvasSize);
        Image& paperImage = paper.add<Image>();
        // The one DrawingCanvas in the scene; it has to exist before any helper below can bind
        // buttons to it or fill its lists.
        DrawingCanvas& canvas = paper.add<DrawingCanvas>();
        canvas.imageCanvas = paperImage;
        canvas.filename = "drawings.json";
        // Loops from a volume of zero, so it is silent until something raises the volume.
        canvas.strokeSound = addSoundChild(paper, "strokeSound", kDrawingStrokeSound, {.volume = 0.0f, .loop = true});
        canvas.savedSound = addSoundChild(paper, "savedSound", kDrawingSavedSound, {.volume = 0.8f});

        SceneObject& frameObject = board.addChild("frame");
        ui::place(frameObject, {0, 0}, {1, 1}, {}, {88.0f, 88.0f});
        Image& frameImage = frameObject.add<Image>();
        frameImage.type = ImageType::Sliced;
        // The frame lies over the paper and 44 units beyond it, so it must let touches through or
        // no stroke could begin.
        frameImage.raycastTarget = false;
        canvas.frame = frameImage;

        // The cursor sits over the canvas and under every panel.
        SceneObject& cursor = canvasObject.addChild("chak");
        ui::place(cursor, {0.5f, 0.5f}, {0.5f, 0.5f}, {-46.0f, -67.0f}, {84.0f, 84.0f});
        Image& cursorImage = plainImage(cursor, Color::white());
        cursorImage.sprite = assets().sprite(kDrawingCursor);
        canvas.chak = cursorImage;
        cursor.setActive(false);

        SceneObject& toolbar = canvasObject.addChild("Toolbar");
        // The rows share the 480 units without overlap: measured from the top, the palette takes
        // 20 to 140, the tools 155 to 275 and the actions 300 to 480.
        ui::place(toolbar, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 250.0f}, {1060.0f, 480.0f});
        ui::roundedImage(toolbar, kCard);
        addPalette(toolbar, canvas);
        addTools(toolbar, canvas);

        SceneObject& actions = toolbar.addChild("Actions");
        ui::place(actions, {0, 0}, {1, 0}, {0.0f, 90.0f}, {0.0f, 180.0f});  // the toolbar's bottom strip
        actionButton(actions, "ClearCanvas", "Clear", -390.0f, Color{0.95f, 0.45f, 0.50f, 1})
            .onClick.addBinding(canvas, "ClearCanvas");
        // Kept in a variable because addFramesPanel attaches the listener that opens and closes
        // its panel.
        Button& framesButton = actionButton(actions, "Frames", "Frames", -130.0f, Color{1.0f, 0.66f, 0.25f, 1});
        actionButton(actions, "SaveToFile", "Save", 130.0f, Color{0.35f, 0.78f, 0.45f, 1})
            .onClick.addBinding(canvas, "SaveToFile");
        actionButton(actions, "OpenDrawingpanel", "Gallery", 390.0f, Color{0.58f, 0.40f, 0.90f, 1})
            .onClick.addBinding(canvas, "OpenDrawingpanel");
        addFramesPanel(canvasObject, canvas, framesButton);


        // Added last so that the save popup and the gallery cover the toolbar, the frames strip
        // and the cursor.
        addSavePopup(canvasObject, canvas);
        addGallery(canvasObject, canvas);
    });
}

}  // namespace tb
