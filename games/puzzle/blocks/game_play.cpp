/*
 * Runs a round of the block puzzle, from building the board to the restart after the last move. A
 * press takes hold of a shape, each drag event looks for the cell under the shape's anchor and
 * previews the fit, and the release either writes the previewed cells into board_ or sends the
 * shape back. A drop only queues its cells; CheckBoardStatus takes them off the queue a moment
 * later, scores them and starts the coroutines that break full lines. CheckBoardStatus and
 * OnUnableToPlaceShape do nothing on a panel that Instance no longer names.
 */
#include "games/puzzle/blocks/game_play.h"

#include <algorithm>
#include <string>

#include "common/host/game_host.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/tween.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/block_shape_spawner.h"
#include "games/puzzle/blocks/game_board_generator.h"
#include "games/puzzle/blocks/game_controller.h"
#include "games/puzzle/blocks/game_play_ui.h"
#include "games/puzzle/blocks/in_game_help.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

constexpr float kBoardCheckDelay = 0.1f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kDealtScale = 0.6f;
constexpr float kDragLift = 1.0f;         // world units the shape floats above the finger
constexpr float kCellBreakInterval = 0.02f;
constexpr float kColumnsAfterRows = 0.1f;
constexpr float kGameOverPause = 0.5f;
constexpr float kGameOverNotice = 1.5f;
// Limits the drag probe to the UI layer, which is the layer the cell template puts its root on;
// the two have to stay the same or no cell is ever found.
constexpr std::uint32_t kCellLayerMask = 1u << layers::kUI;

std::string clipName(const AudioClipPtr& clip) { return clip ? clip->name() : ""; }

// Exposes a clip field as the name of its clip, through a getter with no setter; a null clip reads
// as an empty string. The member pointer is captured by value because the getter can run after
// this call has returned.
template <class Field>
void reflectClip(Reflection<GamePlay>& r, const char* name, Field field) {
    r.property<GamePlay, std::string>(name, [field](const GamePlay& g) { return clipName(g.*field); });
}

}  // namespace

// The invoke calls below and the restart button's binding pick methods by these strings, so a
// method renamed here has to be renamed there too.
void GamePlay::reflect(Reflection<GamePlay>& r) {
    r.field("blockGrid", &GamePlay::blockGrid);
    r.field("currentShape", &GamePlay::currentShape);
    r.field("hittingBlock", &GamePlay::hittingBlock);
    r.field("highlightingBlocks", &GamePlay::highlightingBlocks);
    reflectClip(r, "blockPlaceSound", &GamePlay::blockPlaceSound);
    reflectClip(r, "blockSelectSound", &GamePlay::blockSelectSound);
    reflectClip(r, "blockNotPlacedSound", &GamePlay::blockNotPlacedSound);
    reflectClip(r, "lineClear1", &GamePlay::lineClear1);
    reflectClip(r, "lineClear2", &GamePlay::lineClear2);
    reflectClip(r, "lineClear3", &GamePlay::lineClear3);
    reflectClip(r, "lineClear4", &GamePlay::lineClear4);
    r.field("asource", &GamePlay::asource);
    r.field("MoveCount", &GamePlay::MoveCount);
    r.field("isHelpOnScreen", &GamePlay::isHelpOnScreen);
    r.field("currentID", &GamePlay::currentID);
    r.field("txtScore", &GamePlay::txtScore);
    r.field("highScore", &GamePlay::highScore);
    r.method("CheckForHelp", &GamePlay::CheckForHelp);
    r.method("restartbtn", &GamePlay::restartbtn);
    r.method("OnUnableToPlaceShape", &GamePlay::OnUnableToPlaceShape);
    r.method("CheckBoardStatus", &GamePlay::CheckBoardStatus);
}

// The order matters: blockGrid is emptied before GenerateBoard, since clearing it afterwards would
// drop the new cells. board_ takes its size from the same generator fields, so board positions and
// grid indexes agree. The running score is zeroed before showScores reads it back.
void GamePlay::awake() {
    Instance = this;
    blockGrid.clear();
    if (GameBoardGenerator* generator = object().get<GameBoardGenerator>()) {
        board_ = BlockBoard(generator->TotalRows, generator->TotalColumns);
        generator->GenerateBoard();
    }
    highlightingBlocks.clear();
    if (SettingsStore* settings = scene().services().settings) settings->setInt("coinBalance", 0);
    showScores();
    invoke("CheckForHelp", 0.5f);
}

// The running score lives in the settings under coinBalance, not in a field here. Without a
// settings store both labels show 0.
void GamePlay::showScores() {
    const SettingsStore* settings = scene().services().settings;
    const int coins = settings ? settings->getInt("coinBalance") : 0;
    const int best = settings ? settings->getInt("BestScore") : 0;
    if (Text* label = txtScore.get()) label->text = std::to_string(coins);
    if (Text* label = highScore.get()) label->text = std::to_string(best);
}

// Any non-zero isBasicHelpShown keeps the help away; without a settings store the help is offered.
void GamePlay::CheckForHelp() {
    const SettingsStore* settings = scene().services().settings;
    if (settings && settings->getInt("isBasicHelpShown") != 0) return;
    if (InGameHelp* help = object().get<InGameHelp>()) help->ShowBasicHelp();
}

void GamePlay::restartbtn() {
    if (GameController* controller = GameController::Instance.get()) controller->restartbtn();
    logGameEvent(scene(), "gblockpuzzle_btn_restart");
}

// ---- fitting --------------------------------------------------------------

bool GamePlay::CheckShapeCanPlace(const Block* placingBlock, const ShapeInfo* placingBlockShape) const {
    // An absent or empty shape counts as placeable, so it never makes the board look stuck. This
    // test comes before the one for the cell, so it holds even when the cell is null.
    if (!placingBlockShape || placingBlockShape->ShapeBlocks.empty()) return true;
    if (!placingBlock) return false;
    return board_.canPlace(placingBlockShape->shape(), {placingBlock->rowID, placingBlock->columnID});
}

bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes) const {
    std::vector<BlockShape> shapes;
    for (const ShapeInfo* s : OnBoardBlockShapes) shapes.push_back(s ? s->shape() : BlockShape{});
    return board_.anyShapeFits(shapes);
}

void GamePlay::OnUnableToPlaceShape() {
    // One notice per game, however many probes find the board stuck.
    if (gameOver_ || Instance.get() != this) return;
    gameOver_ = true;
    startRoutine(ShowRescueScreen());
}

// The notice appears 0.5 s after the board is found stuck and stays for 1.5 s, so the restart
// comes after about 2 s. The handle is resolved again after the wait because the window may be
// gone by then. With no notice to show, the waits and the restart still happen.
Routine GamePlay::ShowRescueScreen() {
    co_await wait(kGameOverPause);
    Handle<SceneObject> notice;
    if (GamePlayUI* ui = GamePlayUI::Instance.get()) notice = ui->alertWindow;
    if (SceneObject* n = notice.get()) n->setActive(true);
    co_await wait(kGameOverNotice);
    if (SceneObject* n = notice.get()) n->setActive(false);
    restartbtn();
}

Block* GamePlay::cellAt(CellPos at) const {
    if (!board_.inside(at)) return nullptr;
    // Row-major index: on an 8 by 8 board, row 2 and column 3 give 2 * 8 + 3 = 19. The size check
    // below covers a grid that holds fewer cells than board_ has positions.
    const auto i = static_cast<std::size_t>(at.row * board_.columns() + at.column);
    return i < blockGrid.size() ? blockGrid[i].get() : nullptr;
}

void GamePlay::stopPreview() {
    for (const Handle<Block>& h : highlightingBlocks)
        if (Block* cell = h.get()) cell->StopHighlighting();
    highlightingBlocks.clear();
}

// The old preview goes first, so every early return leaves none. The new cells are gathered in a
// local list and lit only when all of them are free, so a shape that half fits never lights part
// of the board. coveredCells drops duplicates, so each cell is listed, and later scored, once.
bool GamePlay::CanPlaceShape(Block& cell) {
    stopPreview();
    const ShapeInfo* shape = currentShape.get();
    if (!shape) return false;
    const auto covered = board_.coveredCells(shape->shape(), {cell.rowID, cell.columnID});
    if (!covered) return false;
    std::vector<Handle<Block>> candidates;
    for (const CellPos& at : *covered) {
        Block* target = cellAt(at);
        if (!target || board_.isFilled(at)) return false;
        candidates.emplace_back(target);
    }
    highlightingBlocks = std::move(candidates);
    for (const Handle<Block>& h : highlightingBlocks) h->SetHighlightImage(shape->blockImage);
    return true;
}

// ---- pointer --------------------------------------------------------------

Vec3 GamePlay::pointerWorld(Vec2 screen) const {
    // Without a camera, screen coordinates pass through unchanged, and worldToScreen does the
    // same, so the round trip in onDrag still works.
    const CameraView* camera = mainCamera(scene());
    if (!camera) return {screen.x, screen.y, 0.0f};
    // The world plane z = 0, seen by the camera.
    const Ray ray = camera->screenPointToRay(screen);
    // A ray running parallel to the plane never meets it, and the division below would blow up;
    // the ray's own x and y are used instead.
    if (std::abs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, 0.0f};
    // Solves origin.z + t * direction.z = 0. An origin at z = -10 looking along z = 1 gives t =
    // 10.
    const float t = -ray.origin.z / ray.direction.z;
    const Vec3 p = ray.origin + ray.direction * t;
    return {p.x, p.y, 0.0f};
}

Vec2 GamePlay::worldToScreen(Vec3 world) const {
    const CameraView* camera = mainCamera(scene());
    if (!camera) return {world.x, world.y};
    const Vec3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}

void GamePlay::onPointerPress(const PointerEventData& event) {
    // A second finger is ignored while a shape is held. The later handlers compare pointerId with
    // heldFinger_, so only the finger that took the shape can move or drop it.
    if (currentShape) return;  // one shape at a time
    SceneObject* hit = event.pressRaycast.get();
    ShapeInfo* shape = hit ? hit->get<ShapeInfo>() : nullptr;
    if (!shape || hit->childCount() == 0) return;

    animation(scene()).killTweensOf(*hit);  // no slide or return may pull it from the finger
    currentShape = shape;
    heldFinger_ = event.pointerId;
    hittingBlock = nullptr;
    stopPreview();
    // Its container draws last among the containers, so the shape passes over the others.
    if (SceneObject* container = hit->parent())
        if (const SceneObject* row = container->parent()) container->setSiblingIndex(row->childCount() - 1);
    Transform& t = hit->transform();
    // Shapes wait at 0.6 scale and grow to full size in the hand; sendBack shrinks them again.
    t.setLocalScale({1, 1, 1});
    const Vec3 w = pointerWorld(event.position);
    t.setLocalPosition({w.x, w.y, 0.0f});
    play(blockSelectSound);
    if (isHelpOnScreen)
        if (InGameHelp* help = object().get<InGameHelp>()) help->StopHelp();
}

void GamePlay::onBeginDrag(const PointerEventData& event) {
    ShapeInfo* shape = currentShape.get();
    if (!shape || event.pointerId != heldFinger_) return;
    Transform& t = shape->object().transform();
    const Vec3 w = pointerWorld(event.position);
    t.setLocalPosition({w.x, w.y, t.localPosition().z});
}

void GamePlay::onDrag(const PointerEventData& event) {
    ShapeInfo* shape = currentShape.get();
    if (!shape || event.pointerId != heldFinger_) return;
    // The lift is added in world units and the sum is turned back into screen coordinates, which
    // are what setPosition gets.
    const Vec3 lifted = pointerWorld(event.position) + Vec3{0.0f, kDragLift, 0.0f};
    const Vec2 at = worldToScreen(lifted);
    shape->object().transform().setPosition({at.x, at.y, 0.0f});

    // The fit is judged from the shape's first block, not from the finger, so the preview appears
    // under the lifted shape.
    const Transform* anchor = shape->firstBlock.block.get();
    Block* cell = nullptr;
    if (anchor) {
        const Vec3 p = anchor->position();
        if (Collider2D* area = Physics2D::overlapPoint(scene(), {p.x, p.y}, kCellLayerMask))
            cell = area->object().get<Block>();
    }
    if (cell) {
        hittingBlock = cell;
        // The result is not needed: when the shape does not fit, the call has already removed the
        // old preview, and the release finds an empty list.
        CanPlaceShape(*cell);
        return;
    }
    if (hittingBlock) logInfo("stop");
    stopPreview();
    hittingBlock = nullptr;
}

void GamePlay::onPointerRelease(const PointerEventData& event) {
    ShapeInfo* shape = currentShape.get();
    if (!shape || event.pointerId != heldFinger_) return;
    // The hold is released before the drop is handled, so a new press can take another shape. The
    // local pointer still reaches this one.
    currentShape = nullptr;
    hittingBlock = nullptr;
    heldFinger_ = -1;
    // The preview dates from the last drag event, so its cells are checked against board_ once
    // more. An empty preview counts as a miss, because all_of alone would accept it.
    const bool fits = !highlightingBlocks.empty() &&
                      std::all_of(highlightingBlocks.begin(), highlightingBlocks.end(), [this](const Handle<Block>& h) {
                          return h && !board_.isFilled({h->rowID, h->columnID});
                      });
    if (fits)
        place(*shape);
    else
        sendBack(*shape);
}

// Needs a non-empty preview of live, free cells, which onPointerRelease has just checked. board_
// is filled here and not in the delayed check, so another shape dropped in between cannot take the
// same cells.
void GamePlay::place(ShapeInfo& shape) {
    for (const Handle<Block>& h : highlightingBlocks) {
        h->SetBlockImage(shape.blockImage, shape.ShapeID);
        board_.fill({h->rowID, h->columnID}, shape.ShapeID);
    }
    // Picture number 3 gives 2, the position at which the cell template stores the effect of
    // colour 3.
    currentID = shape.pictureNumber() - 1;
    play(blockPlaceSound);
    // Hiding the object makes it vanish now, whenever the destruction takes effect.
    shape.object().setActive(false);
    scene().destroy(shape.object());
    ++MoveCount;
    // Each drop queues one list and schedules one check, so two quick drops are scored separately.
    // The clear below is needed because a moved-from vector has no guaranteed content.
    placedCells_.push_back(std::move(highlightingBlocks));
    highlightingBlocks.clear();
    invoke("CheckBoardStatus", kBoardCheckDelay);
}

void GamePlay::sendBack(ShapeInfo& shape) {
    stopPreview();
    Transform& t = shape.object().transform();
    // The shape's rest position is the origin of its container, hence the empty target.
    tweenMoveLocal(t, {}, kReturnSeconds);
    tweenScale(t, {kDealtScale, kDealtScale, 1.0f}, kReturnSeconds);
    play(blockNotPlacedSound);
}

void GamePlay::play(const AudioClipPtr& clip) {
    if (AudioSource* source = asource.get(); source && clip) source->playOneShot(clip);
}

// ---- lines ----------------------------------------------------------------

BlockShapeSpawner* GamePlay::spawner() const { return object().get<BlockShapeSpawner>(); }

void GamePlay::score(int points) {
    if (GameController* controller = GameController::Instance.get()) controller->SetLevelScore(points);
}

// Positions without a cell yield empty handles, which BreakThisLine passes over.
std::vector<GamePlay::Line> GamePlay::cellsOf(const std::vector<int>& lines, bool rows) const {
    std::vector<Line> cells;
    const int length = rows ? board_.columns() : board_.rows();
    for (int line : lines) {
        Line& cellsOfLine = cells.emplace_back();
        for (int i = 0; i < length; ++i) cellsOfLine.emplace_back(cellAt(rows ? CellPos{line, i} : CellPos{i, line}));
    }
    return cells;
}

// board_ may already hold the cells of a later drop. If two quick drops complete a row together,
// the first check takes and clears it, and the second scores only its own cells.
void GamePlay::CheckBoardStatus() {
    if (Instance.get() != this) return;  // a panel on its way out scores nothing
    std::vector<Handle<Block>> placed;
    if (!placedCells_.empty()) {
        placed = std::move(placedCells_.front());
        placedCells_.pop_front();
    }
    std::vector<CellPos> at;
    for (const Handle<Block>& h : placed)
        if (h) at.push_back({h->rowID, h->columnID});
    const int n = static_cast<int>(placed.size());
    const FullLines full = board_.fullLinesThrough(at);
    if (full.count() == 0) {
        if (BlockShapeSpawner* s = spawner()) s->FillShapeContainer();
        // With no line broken, only the cells count: a shape of 4 scores 40.
        score(placementScore(n, 0));
        return;
    }
    // The rules see the lines gone at once; the cells break one after another.
    std::vector<Line> rows = cellsOf(full.rows, true);
    std::vector<Line> columns = cellsOf(full.columns, false);
    board_.clearLines(full);
    startRoutine(BreakAllCompletedLines(std::move(rows), std::move(columns), n));
}

// The lines are taken by value because the coroutine outlives its caller and must own them.
Routine GamePlay::BreakAllCompletedLines(std::vector<Line> rows, std::vector<Line> columns, int placed) {
    const int lines = static_cast<int>(rows.size() + columns.size());
    const AudioClipPtr* clips[] = {&lineClear1, &lineClear2, &lineClear3, &lineClear4};
    // CheckBoardStatus starts this only when there are full lines, so the sound number is 1 to 4
    // and the index 0 to 3. Five lines use the fourth clip.
    play(*clips[lineBreakSound(lines) - 1]);
    score(placementScore(placed, lines));
    co_await nextFrame();

    // Copied so that a shape dropped during the wait below does not change the effect of the
    // columns.
    const std::int32_t effect = currentID;
    for (Line& row : rows) startRoutine(BreakThisLine(std::move(row), effect));
    // Columns follow the rows by 0.1 s, but start straight away when no row broke. The containers
    // are refilled once the breaks have started, not when they end.
    if (!rows.empty()) co_await wait(kColumnsAfterRows);
    for (Line& column : columns) startRoutine(BreakThisLine(std::move(column), effect));
    if (BlockShapeSpawner* s = spawner()) s->FillShapeContainer();
}

Routine GamePlay::BreakThisLine(Line line, std::int32_t effect) {
    for (const Handle<Block>& h : line) {
        Block* cell = h.get();
        // A cell filled again since its line broke keeps its new block.
        if (cell && !board_.isFilled({cell->rowID, cell->columnID})) {
            cell->ClearBlock(effect);
            // board_ was emptied before this animation, so the held shape may already be previewed
            // on a cell that is only now breaking. Its preview picture is set again after
            // ClearBlock.
            const ShapeInfo* held = currentShape.get();
            if (held && std::find(highlightingBlocks.begin(), highlightingBlocks.end(), h) != highlightingBlocks.end())
                cell->SetHighlightImage(held->blockImage);
        }
        // Skipped cells wait too, which keeps the pace even: the eighth cell of a line follows the
        // first by about 0.14 s.
        co_await wait(kCellBreakInterval);
    }
}

}  // namespace tb
