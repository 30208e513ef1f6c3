#pragma once
// Finger painting: the game's one behaviour, on the canvas image. It owns
// the pixel canvas, paints where the canvas is pressed and dragged, and
// implements every button: brush sizes, colours, eraser, frames, clearing,
// saving drawings as PNG files in the app's data folder (listed in one list
// file), and the gallery that reopens, deletes and shares them.
//
// Settings: "dno" counts the drawings ever saved as new (never goes back);
// "lastone" is the file name of the newest one.
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"
#include "games/creative/drawing/input_entry.h"
#include "games/creative/drawing/texture_drawing_aux.h"

namespace tb {

class AudioSource;

class Image;
class RectTransform;

// Sticker: a drag paints nothing, a press still stamps a disc.
enum class Mode { Pencil = 0, Eraser = 1, Sticker = 2 };

class DrawingCanvas : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public DragHandler {
public:
    inline static Handle<DrawingCanvas> instance;

    // Scene values and state, in the order the game's rules list them.
    std::string filename = "drawings.json";  // the list file in the data folder
    std::vector<InputEntry> entries;
    bool isnew = false;
    int Imagenumbertoedit = 0;
    Handle<Image> imageCanvas;
    Color eraseColor = Color::white();
    std::unique_ptr<TextureDrawingAux> textureDrawingAux;
    std::tm FILENAME{};         // when the last new file was written
    std::string drawingname;    // the file last written, and the drawing an update replaces
    Mode mode = Mode::Pencil;
    int drawingSize = 4;  // brush radius in canvas pixels, used up to kMaxBrushRadius
    static constexpr int kMaxBrushRadius = 200;
    Color drawingColor = Color::red();
    Vec2 pencilFrom, pencilTo;
    bool drawPencil = false;
    Handle<Image> chak;
    // A soft pencil scratch that loops while a finger paints, as loud as the
    // stroke is quick, and a chime when a drawing is saved.
    Handle<AudioSource> strokeSound;
    Handle<AudioSource> savedSound;
    std::vector<Handle<SceneObject>> colormarkers;
    Handle<RectTransform> parentobj;
    Template imagetemplate;
    Handle<SceneObject> DrawingsPanel;
    Handle<SceneObject> nodrawing;
    Handle<SceneObject> Savepopup;
    Handle<SceneObject> EditOptionPopup;
    Handle<Image> EditoptionImage;
    bool cliked = false;
    Handle<Image> frame;
    std::vector<std::string> frames;  // the frame pictures by their names in the asset registry
    std::vector<Handle<SceneObject>> selected;
    int framnum = 0;
    std::vector<Handle<SceneObject>> pencilselect;

    // The link shared with a drawing.
    std::string shareLink;
    // The folder of the drawings; empty: the folder of the app's settings file.
    std::string dataFolder;
    // Highlights from this index on mark the tools, those before it the
    // colours: a choice switches only the highlights of its own group, so
    // the chosen colour and the chosen tool both stay marked (0: one group).
    int firstToolMarker = 0;
    // Gallery pictures are decoded no larger than this many pixels a side,
    // this many a frame.
    int thumbnailSize = 384;
    int thumbnailsPerFrame = 1;
    // The gallery's thumbnails are at least this wide: as many columns as
    // fit the grid's width, each at the canvas's aspect.
    float thumbnailMinWidth = 280.0f;
    // Clock for file names; the local time unless a test sets it.
    std::function<std::tm()> localTime;

    static void reflect(Reflection<DrawingCanvas>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Tools.
    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void SetColor(Color colour);
    // SetColor from an HTML colour ("#RRGGBB" or "#RRGGBBAA"); others are ignored.
    void SetColorText(std::string hex);
    void ChangeMarker(int index);
    void framesbutton(int index);
    void ClearCanvas();

    // Saving.
    void SaveToFile();
    void SaveasUpdate();
    void SaveAsNew();
    void CloseSavepopup();

    // The gallery.
    void OpenDrawingpanel();
    void CloseDrawingpanel();
    void GetEditnumber(int index);
    void Edit();
    void Delete();
    void ShareDrawing();
    void Close();
    void UpdateDrawingList();
    // False, with the canvas unchanged, when the drawing cannot be read.
    bool LoadClickedDrawing(int index);
    // A sprite of the PNG file (pivot at its centre), at most thumbnailSize
    // pixels a side; none when the path is empty or the file is not a picture.
    std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& path) const;

    // Pointer events of the canvas image.
    void onPointerPress(const PointerEventData& event) override;
    void onPointerRelease(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;

    // The folder drawings are kept in; empty when there is none.
    std::filesystem::path drawingsFolder() const;
    const std::string& drawingOnCanvas() const { return drawingOnCanvas_; }

private:
    int brushRadius() const;
    Routine startUp();
    Color32 brushColour() const;
    // A screen position in canvas pixels ((0, 0) at the lower left), or false.
    bool toCanvasPixels(Vec2 screen, Vec2& out) const;
    void moveCursor(Vec2 screen);
    void followStrokeWithSound();
    // The toast of a save, with the chime when it was written.
    void announceSave(bool written, const char* text);
    // Sizes the gallery's grid cells and content to the grid's width for n drawings.
    void layOutGallery(int n);
    // Writes the canvas as a new file and lists it; false when nothing was saved.
    bool saveNewFile();
    bool saveList(const std::vector<InputEntry>& list);
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(entries.size()); }
    void destroyThumbnails();
    // Decodes the next queued thumbnail pictures, at most `count`.
    void loadThumbnails(int count);
    void showThumbnail(Image& image, std::shared_ptr<Sprite> picture);
    void toast(const std::string& text) const;
    void logEvent(const std::string& name) const;
    void showControlPanel(bool shown) const;

    Vec2 pointerScreen_;
    std::size_t framesMade_ = 1;  // frame pictures made so far (the first at the start)
    // Thumbnails whose pictures are still to be decoded, in grid order: one
    // a frame, so a large gallery fills in over frames instead of stalling one.
    struct PendingThumbnail {
        Handle<Image> image;
        std::filesystem::path file;
    };
    std::vector<PendingThumbnail> pendingThumbnails_;
    std::size_t nextThumbnail_ = 0;
    bool firstDragOfPress_ = false;
    // The saved drawing the canvas shows (written as new or opened), which an
    // update replaces; empty after clearing or when it was deleted.
    std::string drawingOnCanvas_;
};

}  // namespace tb
