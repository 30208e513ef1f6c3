#pragma once
// The bubble wrap's manager: the five sheet designs, popping one bubble,
// the on-screen count, and the next design four seconds after a sheet has
// been popped 92 times.
//
// A bubble is a child of a design's sheet with a sprite renderer, a 2D
// collider, the tag "pop" and an audio source with its pop; it is whole
// while it shows the design's whole picture.
#include <memory>
#include <vector>

#include "common/progress/completion_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace tb {

class PopupManager : public Behaviour {
public:
    static constexpr int kPopsPerSheet = 92;

    inline static Handle<PopupManager> instance;

    // The popped pictures of designs 0 to 4; entries 0 and 1 are used.
    std::vector<std::shared_ptr<Sprite>> poped, poped2, poped3, poped4, poped5;
    std::shared_ptr<Sprite> unpoped;                // the whole bubble of the current design
    std::vector<std::shared_ptr<Sprite>> unpopeds;  // the whole bubble per design
    Handle<Text> counter;                           // shows popcounter
    Handle<SceneObject> popsscreen;                 // the current design's sheet
    std::vector<Handle<SceneObject>> shapes;        // the designs' sheets
    Handle<SpriteRenderer> rink;                    // its width fills the screen
    int indexnum = 0;                               // the current design
    std::vector<Handle<SceneObject>> selected;      // one highlight per design button
    Handle<SceneObject> confetti;
    Handle<SceneObject> image;                      // the reward
    Handle<SpriteRenderer> bg;
    std::vector<std::shared_ptr<Sprite>> bgs;
    bool finished = false;                          // while true, touches pop nothing

    // The number on the counter: every pop since the game was shown.
    inline static int popcounter = 0;
    // Bubbles popped on the current sheet.
    int resetcounter() const { return sheet_.count; }

    static void reflect(Reflection<PopupManager>& r);

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    // Bound to the design buttons.
    void selectionbutton(int index);
    // Pops one bubble; a popped one does nothing.
    void changesprite(SceneObject& bubble);
    void respawn();
    void Resetpops();
    void finishedtruee();

private:
    void coverViewWithBackground();
    const std::vector<std::shared_ptr<Sprite>>& poppedPictures(int design) const;
    void showDesign(int index, bool highlights = true);
    void showCount();
    void logDesign(int index);

    CompletionCounter sheet_{0, kPopsPerSheet};
};

}  // namespace tb
