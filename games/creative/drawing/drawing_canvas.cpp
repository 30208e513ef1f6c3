/*
 * Turns a finger's presses and drags into paint on a texture page, and keeps the brush, cursor,
 * frame choice and scratch sound in step with it. A press paints a dab at once, while a drag only
 * records a segment in pencilFrom and pencilTo and raises drawPencil; update then plays the sound
 * for that segment, lowers the flag and paints it. The start routine reads the drawing list and
 * makes textureDrawingAux, and until that exists presses and strokes leave no paint. Pointer
 * positions arrive in screen space and go through toCanvasPixels before they reach the page.
 */
#include "games/creative/drawing/drawing_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/creative/drawing/drawing_assets.h"
#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/file_handler.h"
#include "common/host/game_host.h"
#include "platform/analytics_log.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

constexpr int kMaxCanvasSide = 8192;
constexpr Vec3 kCursorRestingPlace{-46.0f, -67.0f, 0.0f};

// Rounded to the nearest integer, halves to even; false beyond any canvas.
bool roundedPixel(float v, int& out) {
    // The bound keeps the cast below within an int's range, since casting NaN or a larger float
    // would be undefined. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v) || std::abs(v) > 1e9f) return false;
    out = static_cast<int>(std::nearbyint(v));
    return true;
}

}  // namespace

void DrawingCanvas::reflect(Reflection<DrawingCanvas>& r) {
    using D = DrawingCanvas;
    r.field("filename", &D::filename);
    r.field("entries", &D::entries);
    r.field("isnew", &D::isnew);
    r.field("Imagenumbertoedit", &D::Imagenumbertoedit);
    r.field("imageCanvas", &D::imageCanvas);
    r.field("eraseColor", &D::eraseColor);
    r.property<D, std::string>("FILENAME", [](const D& d) { return drawingTimeStamp(d.FILENAME); });
    r.field("drawingname", &D::drawingname);
    r.field("mode", &D::mode);
    r.field("drawingSize", &D::drawingSize);
    r.field("drawingColor", &D::drawingColor);
    r.field("pencilFrom", &D::pencilFrom);
    r.field("pencilTo", &D::pencilTo);
    r.field("drawPencil", &D::drawPencil);
    r.field("chak", &D::chak);
    r.field("strokeSound", &D::strokeSound);
    r.field("savedSound", &D::savedSound);
    r.field("colormarkers", &D::colormarkers);
    r.field("parentobj", &D::parentobj);
    r.field("imagetemplate", &D::imagetemplate);
    r.field("DrawingsPanel", &D::DrawingsPanel);
    r.field("nodrawing", &D::nodrawing);
    r.field("Savepopup", &D::Savepopup);
    r.field("EditOptionPopup", &D::EditOptionPopup);
    r.field("EditoptionImage", &D::EditoptionImage);
    r.field("cliked", &D::cliked);
    r.field("frame", &D::frame);
    r.field("frames", &D::frames);
    r.field("selected", &D::selected);
    r.field("framnum", &D::framnum);
    r.field("pencilselect", &D::pencilselect);
    r.field("shareLink", &D::shareLink);
    r.field("dataFolder", &D::dataFolder);
    r.field("firstToolMarker", &D::firstToolMarker);
    r.field("thumbnailSize", &D::thumbnailSize);
    r.field("thumbnailsPerFrame", &D::thumbnailsPerFrame);
    r.field("thumbnailMinWidth", &D::thumbnailMinWidth);
    // Empty until the start routine has made the page, so a reader can tell "no canvas yet" from a
    // real size.
    r.property<D, std::vector<int>>("canvasSize", [](const D& d) {
        return d.textureDrawingAux ? std::vector<int>{d.textureDrawingAux->Width, d.textureDrawingAux->Height}
                                   : std::vector<int>{};
    });
    r.property<D, std::string>("drawingOnCanvas", [](const D& d) { return d.drawingOnCanvas_; });

    r.method("TogglePencilWithSize", &D::TogglePencilWithSize);
    r.method("ToggleEraserWithSize", &D::ToggleEraserWithSize);
    // The name SetColor is bound to the text version, which takes a hex string; the overload
    // taking a Color is for C++ callers.
    r.method("SetColor", &D::SetColorText);
    r.method("ChangeMarker", &D::ChangeMarker);
    r.method("framesbutton", &D::framesbutton);
    r.method("ClearCanvas", &D::ClearCanvas);
    r.method("SaveToFile", &D::SaveToFile);
    r.method("SaveasUpdate", &D::SaveasUpdate);
    r.method("SaveAsNew", &D::SaveAsNew);
    r.method("CloseSavepopup", &D::CloseSavepopup);
    r.method("OpenDrawingpanel", &D::OpenDrawingpanel);
    r.method("CloseDrawingpanel", &D::CloseDrawingpanel);
    r.method("GetEditnumber", &D::GetEditnumber);
    r.method("Edit", &D::Edit);
    r.method("Delete", &D::Delete);
    r.method("ShareDrawing", &D::ShareDrawing);
    r.method("Close", &D::Close);
    r.method("UpdateDrawingList", &D::UpdateDrawingList);
    r.method("LoadClickedDrawing", &D::LoadClickedDrawing);
}

void DrawingCanvas::awake() {
    instance = this;
    // A clock supplied before awake is kept; localNow is only the fallback.
    if (!localTime) localTime = localNow;
}

void DrawingCanvas::start() { startRoutine(startUp()); }

Routine DrawingCanvas::startUp() {
    cliked = false;
    framnum = 0;
    if (frame && !frames.empty()) frame->sprite = assets().sprite(frames[0]);
    instance = this;
    // A link that is already set wins over the host's store link.
    if (shareLink.empty())
        if (GameHost* host = gameHost(scene())) shareLink = host->storeLink();

    entries = FileHandler::ReadListFromJSON(drawingsFolder(), filename);
    // The sweep works from the list just read, so the reading has to come first.
    FileHandler::SweepOrphans(drawingsFolder(), entries);

    Vec2 size{1.0f, 1.0f};
    if (imageCanvas) size = RectTransform::of(imageCanvas->object()).size();
    // Page sides are whole pixels from 1 to kMaxCanvasSide: 640.7 becomes 640, 0 becomes 1 and
    // 9000 becomes 8192. A size that isn't finite gives 1, because clamp would let NaN through to
    // the cast.
    auto side = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 1.0f, float(kMaxCanvasSide))) : 1; };
    textureDrawingAux = std::make_unique<TextureDrawingAux>(drawingPage(side(size.x), side(size.y)));
    // The page may be one kept from an earlier visit with its old paint still on it, so it is
    // cleared before the sprite shows it.
    textureDrawingAux->Clear(eraseColor);
    if (imageCanvas) imageCanvas->sprite = Sprite::fromTexture(textureDrawingAux->texture());

    co_await nextFrame();
    // Set a frame late, so it overrides whatever was written to isnew during the frame of the
    // start.
    isnew = true;
}

void DrawingCanvas::onDestroy() {
    // Another canvas may have taken over instance by now; clearing it unconditionally would cut
    // that one off.
    if (instance.get() == this) instance = nullptr;
}

void DrawingCanvas::update() {
    // The other frame pictures are made one a frame after the start rather
    // than all in the launch's frame; they are ready before the panel opens.
    if (framesMade_ < frames.size()) assets().sprite(frames[framesMade_++]);
    loadThumbnails(thumbnailsPerFrame);
    // Must run before drawPencil is lowered below, as it reads the flag to tell a stroke from a
    // resting finger; afterwards each frame would sound silent.
    followStrokeWithSound();
    if (!drawPencil) return;
    drawPencil = false;
    if (!textureDrawingAux) return;
    textureDrawingAux->DrawPencil(pencilFrom, pencilTo, brushRadius(), brushColour(), mode == Mode::Eraser);
    // A finger that lifted this frame has hidden the cursor: it stays hidden.
    if (chak && chak->object().activeSelf()) moveCursor(pointerScreen_);
}

Color32 DrawingCanvas::brushColour() const { return toColor32(mode == Mode::Eraser ? eraseColor : drawingColor); }

// Adding pivot times size moves the origin from the pivot to the rectangle's corner: with width
// 800 and pivot 0.5, a local x of -400 becomes 0 and 100 becomes 500. Points outside the rectangle
// are not rejected, so results can be negative or beyond the page. On false, out is left
// untouched.
bool DrawingCanvas::toCanvasPixels(Vec2 screen, Vec2& out) const {
    if (!imageCanvas) return false;
    const RectTransform& rect = RectTransform::of(imageCanvas->object());
    const Vec2 local = rect.screenToLocal(screen);
    const Vec2 size = rect.size();
    const Vec2 pixels{local.x + rect.pivot.x * size.x, local.y + rect.pivot.y * size.y};
    if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return false;
    out = pixels;
    return true;
}

void DrawingCanvas::moveCursor(Vec2 screen) {
    if (!chak) return;
    SceneObject& cursor = chak->object();
    cursor.setActive(true);
    // A rectangle that has never been laid out would put itself back at its
    // resting place at the next layout; laid out first, it takes the move.
    RectTransform::of(cursor).syncChain();
    cursor.transform().setPosition({std::nearbyint(screen.x), std::nearbyint(screen.y), 0.0f});
}

void DrawingCanvas::onPointerPress(const PointerEventData& event) {
    moveCursor(event.position);
    pointerScreen_ = event.position;
    firstDragOfPress_ = true;
    Vec2 p;
    int x = 0, y = 0;
    if (!textureDrawingAux || !toCanvasPixels(event.position, p) || !roundedPixel(p.x, x) || !roundedPixel(p.y, y))
        return;
    // Painted here rather than in update, so a tap that never becomes a drag still leaves a dot.
    textureDrawingAux->DrawCircleFill(x, y, brushRadius(), brushColour(), mode == Mode::Eraser);
    cliked = true;
}

// The cursor shows only while a finger is on the canvas.
void DrawingCanvas::onPointerRelease(const PointerEventData&) {
    // drawPencil is left as it is, so a segment recorded just before the finger lifted is still
    // painted by the next update.
    if (chak) chak->object().setActive(false);
}

// The scratch eases toward the loudness of this frame's stroke speed, so it
// swells with a quick line, fades as the finger slows and stops once quiet.
void DrawingCanvas::followStrokeWithSound() {
    AudioSource* sound = strokeSound.get();
    if (!sound) return;
    constexpr float kLoudAtPixelsPerSecond = 2400.0f;
    constexpr float kLoudest = 0.5f;
    constexpr float kEase = 0.35f;
    // The floor on the frame time avoids dividing by zero. For example, 20 pixels in a sixtieth of
    // a second is 1200 per second, half of the loud speed, so the target is 0.25 and a silent
    // sound rises to 0.0875 in the first frame.
    const float speed = drawPencil ? distance(pencilTo, pencilFrom) / std::max(deltaTime(), 1e-3f) : 0.0f;
    const float target = std::min(speed / kLoudAtPixelsPerSecond, 1.0f) * kLoudest;
    float volume = sound->volume() + (target - sound->volume()) * kEase;
    // Easing alone only approaches zero, so without this cut the stop below would wait on a volume
    // that keeps shrinking. From 0.5 with no stroke, it snaps to zero on the tenth frame.
    if (target == 0.0f && volume < 0.01f) volume = 0.0f;
    sound->setVolume(volume);
    if (volume > 0.0f && !sound->isPlaying()) sound->play();
    if (volume == 0.0f && sound->isPlaying()) sound->stop();
}

void DrawingCanvas::onDrag(const PointerEventData& event) {
    if (mode == Mode::Sticker) return;
    // The first drag of a press starts where the finger went down, so the
    // stretch the finger covered before the drag began is painted too.
    const Vec2 previousScreen = firstDragOfPress_ ? event.pressPosition : event.position - event.delta;
    firstDragOfPress_ = false;
    Vec2 current, previous;
    if (!toCanvasPixels(event.position, current) || !toCanvasPixels(previousScreen, previous)) return;
    pencilFrom = previous;
    pencilTo = current;
    drawPencil = true;
    pointerScreen_ = event.position;
}

void DrawingCanvas::TogglePencilWithSize(int size) {
    mode = Mode::Pencil;
    drawingSize = size;
}

void DrawingCanvas::ToggleEraserWithSize(int size) {
    mode = Mode::Eraser;
    drawingSize = size;
}

void DrawingCanvas::SetColor(Color colour) { drawingColor = colour; }

void DrawingCanvas::SetColorText(std::string hex) {
    // Text that doesn't parse leaves the current colour in place.
    if (std::optional<Color> colour = fromHex(hex)) SetColor(*colour);
}

// Colours and tools share one index range, split at firstToolMarker, and only the half holding
// index is touched. With firstToolMarker at 10, index 3 lights slot 3 and darkens the rest of 0 to
// 9, while the tool highlighted from 10 up stays lit.
void DrawingCanvas::ChangeMarker(int index) {
    const bool tool = index >= firstToolMarker;
    auto mark = [&](const std::vector<Handle<SceneObject>>& highlights) {
        for (std::size_t i = 0; i < highlights.size(); ++i) {
            const int at = static_cast<int>(i);
            if ((at >= firstToolMarker) == tool) setActive(highlights[i], at == index);
        }
    };
    mark(colormarkers);
    mark(pencilselect);
}

// drawingSize keeps whatever it was given; the limit is applied here, each time a radius is
// needed.
int DrawingCanvas::brushRadius() const { return std::clamp(drawingSize, 0, kMaxBrushRadius); }

void DrawingCanvas::framesbutton(int index) {
    if (index < 0 || index >= static_cast<int>(frames.size())) return;  // no such frame
    framnum = index;
    // Logged names count from one, so index 0 is reported as frame1.
    logEvent("gdrawing_btn_frame" + std::to_string(index + 1));
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == index);
    if (frame) frame->sprite = assets().sprite(frames[static_cast<std::size_t>(index)]);
}

void DrawingCanvas::ClearCanvas() {
    if (textureDrawingAux) textureDrawingAux->Clear(eraseColor);
    logEvent("clicked_restart_drawing");
    // The cleared page no longer stands for a stored drawing, so the new-drawing flag and the
    // remembered name are reset together.
    isnew = true;
    cliked = false;
    drawingOnCanvas_.clear();
    if (chak) chak->object().transform().setLocalPosition(kCursorRestingPlace);
}

// An explicit dataFolder wins; otherwise drawings sit beside the settings file. The cast yields
// null for a missing store or one of another kind, and the result is then an empty path that
// callers must expect.
std::filesystem::path DrawingCanvas::drawingsFolder() const {
    if (!dataFolder.empty()) return dataFolder;
    if (const auto* store = dynamic_cast<const FileSettingsStore*>(services().settings))
        if (!store->filePath().empty()) return store->filePath().parent_path();
    return {};
}

void DrawingCanvas::toast(const std::string& text) const {
    // Without a host in the scene the message is silently dropped.
    if (GameHost* host = gameHost(scene())) host->toast(text);
}

void DrawingCanvas::logEvent(const std::string& name) const { logGameEvent(scene(), name); }

void DrawingCanvas::showControlPanel(bool shown) const {
    if (GameHost* host = gameHost(scene())) host->showControlBar(shown);
}

}  // namespace tb
