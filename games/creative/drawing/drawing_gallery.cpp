// The gallery: thumbnails of the saved drawings, each opening an options
// popup to put the drawing back on the canvas, delete it or share it.
// Thumbnails are decoded small, a few a frame, and live only while the
// gallery is open.
#include <algorithm>
#include <string>
#include <system_error>
#include <unordered_map>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "games/creative/drawing/drawing_button.h"
#include "games/creative/drawing/drawing_canvas.h"
#include "games/creative/drawing/file_handler.h"
#include "platform/device_services.h"
#include "platform/log.h"

namespace tb {
namespace {

// Pictures larger than this are not decoded at all (a full-size one is a
// quarter of this on a side).
constexpr int kMaxPictureSide = 4096;
constexpr std::size_t kMaxPictureBytes = 64u << 20;

}  // namespace

std::shared_ptr<Sprite> DrawingCanvas::LoadSprite(const std::filesystem::path& path) const {
    std::error_code ec;
    // A missing file gives no sprite and no warning, while a file that exists but cannot be
    // decoded is logged. The error_code form keeps exists from throwing.
    if (path.empty() || !std::filesystem::exists(path, ec)) return nullptr;
    std::string error;
    std::unique_ptr<Texture> picture = loadPicture(path, kMaxPictureSide, kMaxPictureBytes, &error);
    if (!picture) {
        logWarning("drawings: cannot show " + path.filename().string() + ": " + error);
        return nullptr;
    }
    // The full-size picture is freed on return, so an open gallery holds only the reduced ones.
    std::shared_ptr<Texture> small = shrunkToFit(*picture, thumbnailSize);
    small->name = path.filename().string();
    return Sprite::fromTexture(std::move(small));
}

void DrawingCanvas::OpenDrawingpanel() {
    setActive(DrawingsPanel, true);
    showControlPanel(false);
    UpdateDrawingList();
    logEvent("drawing_btn_opendrawingpanel_clicked");
}

void DrawingCanvas::UpdateDrawingList() {
    // Pictures this opening has decoded already (the grid shown again after
    // a deletion) show at once instead of loading again.
    std::unordered_map<std::string, std::shared_ptr<Sprite>> decoded;
    if (parentobj)
        for (const auto& child : parentobj->object().children())
            if (const Image* image = child->get<Image>(); child->activeSelf() && image && image->sprite)
                decoded[image->sprite->name] = image->sprite;
    destroyThumbnails();  // a second call shows the list once, not twice
    const int n = static_cast<int>(entries.size());
    layOutGallery(n);
    const std::filesystem::path folder = drawingsFolder();
    for (int i = 0; i < n && imagetemplate && parentobj; ++i) {
        SceneObject& thumbnail = scene().spawn(imagetemplate, Vec3{}, Quat{}, &parentobj->object());
        const std::string& name = entries[static_cast<std::size_t>(i)].DrawingName;
        if (auto* image = thumbnail.get<Image>()) {
            if (auto known = decoded.find(name); known != decoded.end())
                showThumbnail(*image, known->second);
            else
                pendingThumbnails_.push_back({*image, FileHandler::GetPath(folder, name)});
        }
        thumbnail.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* button = thumbnail.getInChildren<DrawingButton>(true)) button->buttonno = i;
    }
    setActive(nodrawing, n == 0);
}

// A thumbnail with its picture shows it untinted; one whose file cannot be
// read keeps its pale card.
void DrawingCanvas::showThumbnail(Image& image, std::shared_ptr<Sprite> picture) {
    if (!picture) return;
    image.sprite = std::move(picture);
    image.color = Color::white();
}

void DrawingCanvas::loadThumbnails(int count) {
    count = std::max(count, 1);
    for (int loaded = 0; loaded < count && nextThumbnail_ < pendingThumbnails_.size(); ++nextThumbnail_) {
        PendingThumbnail& next = pendingThumbnails_[nextThumbnail_];
        Image* image = next.image.get();
        if (!image) continue;  // gone with its grid
        showThumbnail(*image, LoadSprite(next.file));
        ++loaded;
    }
    if (nextThumbnail_ >= pendingThumbnails_.size()) {
        pendingThumbnails_.clear();
        nextThumbnail_ = 0;
    }
}

// As many columns of at least thumbnailMinWidth as the grid's width holds
// (never fewer than two), the cells sharing the width at the canvas's
// aspect, and the content as tall as its rows so it scrolls when they
// overflow the view.
void DrawingCanvas::layOutGallery(int n) {
    if (!parentobj) return;
    GridLayoutGroup* grid = parentobj->object().get<GridLayoutGroup>();
    if (!grid) return;
    const Padding& pad = grid->padding;
    const float width = std::max(parentobj->size().x - pad.left - pad.right, 1.0f);
    const float minWidth = std::max(thumbnailMinWidth, 1.0f);
    const int columns = std::clamp(static_cast<int>((width + grid->spacing.x) / (minWidth + grid->spacing.x)), 2, 12);
    const float cellWidth = std::max((width - grid->spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns), 1.0f);
    const float aspect = textureDrawingAux && textureDrawingAux->Width > 0
                             ? static_cast<float>(textureDrawingAux->Height) / static_cast<float>(textureDrawingAux->Width)
                             : 1.0f;
    grid->constraintCount = columns;
    grid->cellSize = {cellWidth, cellWidth * aspect};
    const int rows = (n + columns - 1) / columns;
    const float height = pad.top + pad.bottom + static_cast<float>(rows) * grid->cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y;
    parentobj->sizeDelta = {0.0f, height};
}

void DrawingCanvas::destroyThumbnails() {
    pendingThumbnails_.clear();
    nextThumbnail_ = 0;
    if (!parentobj) return;
    // Hidden at once: the grid lays out the new thumbnails this frame
    // without the old ones, which go at the end of the frame.
    for (const auto& child : parentobj->object().children()) {
        child->setActive(false);
        scene().destroy(*child);
    }
}

void DrawingCanvas::CloseDrawingpanel() {
    setActive(DrawingsPanel, false);
    showControlPanel(true);
    destroyThumbnails();
    // Drops the popup's reference to its picture as well, which would otherwise outlive the
    // gallery.
    if (EditoptionImage) EditoptionImage->sprite.reset();
}

void DrawingCanvas::GetEditnumber(int index) {
    // An index outside the list leaves the earlier choice and the popup as they were.
    if (!validIndex(index)) return;
    // Edit, Delete and ShareDrawing act on this choice. Each checks it again, because the list may
    // have become shorter since.
    Imagenumbertoedit = index;
    if (EditoptionImage)
        EditoptionImage->sprite =
            LoadSprite(FileHandler::GetPath(drawingsFolder(), entries[static_cast<std::size_t>(index)].DrawingName));
    setActive(EditOptionPopup, true);
}

void DrawingCanvas::Edit() {
    if (!LoadClickedDrawing(Imagenumbertoedit)) return;  // unreadable: the popup stays open
    setActive(EditOptionPopup, false);
}

bool DrawingCanvas::LoadClickedDrawing(int index) {
    if (!validIndex(index) || !textureDrawingAux) return false;
    const std::string name = entries[static_cast<std::size_t>(index)].DrawingName;
    const std::filesystem::path path = FileHandler::GetPath(drawingsFolder(), name);
    std::string error;
    std::unique_ptr<Texture> picture =
        path.empty() ? nullptr : loadPicture(path, kMaxPictureSide, kMaxPictureBytes, &error);
    if (!picture) {
        logWarning("drawings: cannot open " + name + ": " + error);
        return false;
    }
    const int w = picture->width(), h = picture->height();
    // Centres the picture: on a canvas 1000 wide, a 600 wide picture starts at 200. One of 1200
    // starts at -100, so the offset can be negative.
    textureDrawingAux->DrawTexture(textureDrawingAux->Width / 2 - w / 2, textureDrawingAux->Height / 2 - h / 2,
                                   *picture);
    // Reached only after a successful load, so a failed one keeps the link to the drawing already
    // on the canvas.
    drawingOnCanvas_ = name;
    CloseDrawingpanel();
    return true;
}

void DrawingCanvas::Delete() {
    if (!validIndex(Imagenumbertoedit)) return;
    // A copy, because the entry is erased below while the name is still needed to compare with
    // drawingOnCanvas_.
    const std::string name = entries[static_cast<std::size_t>(Imagenumbertoedit)].DrawingName;
    const std::filesystem::path path = FileHandler::GetPath(drawingsFolder(), name);
    std::error_code ec;
    // The file goes before the entry: if removal fails, the drawing stays listed and can be tried
    // again.
    if (!path.empty() && std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec)) {
        logError("drawings: cannot delete " + name + ": " + ec.message());
        toast("Could not delete the drawing.");
        return;
    }
    // Also when the file was already gone: an entry without a picture would stay for ever.
    entries.erase(entries.begin() + Imagenumbertoedit);
    saveList(entries);
    // The canvas keeps its pixels but no longer stands for a saved drawing.
    if (drawingOnCanvas_ == name) drawingOnCanvas_.clear();
    UpdateDrawingList();
    setActive(EditOptionPopup, false);
    if (EditoptionImage) EditoptionImage->sprite.reset();
    toast("Drawing Deleted!");
}

void DrawingCanvas::ShareDrawing() {
    if (!validIndex(Imagenumbertoedit)) return;
    const std::filesystem::path path =
        FileHandler::GetPath(drawingsFolder(), entries[static_cast<std::size_t>(Imagenumbertoedit)].DrawingName);
    std::error_code ec;
    // Checked first, so a drawing whose file has vanished gives a message instead of being passed
    // to the device.
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        toast("Could not share the drawing.");
        return;
    }
    DeviceServices* device = services().device;
    if (!device) return;
    const bool copied = device->shareFile(path.string(), "My Drawing Via " + shareLink,
                                          scene().clock().unscaledTimeAsDouble());
    // The result affects only this log line; the player gets no toast from here either way.
    logInfo(std::string("Share result: ") + (copied ? "Shared" : "Recorded") +
            ", selected app: " + (copied ? "clipboard" : "none"));
}

void DrawingCanvas::Close() {
    // Closes just the popup; the gallery and its thumbnails stay.
    setActive(EditOptionPopup, false);
    if (EditoptionImage) EditoptionImage->sprite.reset();
}

}  // namespace tb
