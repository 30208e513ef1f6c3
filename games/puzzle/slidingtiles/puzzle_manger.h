#pragma once
// The sliding tiles' manager: the numbers printed on the fifteen blocks,
// shuffled at start and by the shuffle button so that no block keeps its
// number. The blocks themselves stay where they are.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "games/puzzle/slidingtiles/tile_label.h"

namespace tb {

class puzzleManger : public Behaviour {
public:
    std::vector<Handle<SceneObject>> SliderBlockes;   // the fifteen blocks
    std::vector<Handle<TileLabel>> SliderBlockTexts;  // their labels, index-aligned
    std::vector<int> Numbers = std::vector<int>(15, 0);
    Template shuffleEffect;                           // a sparkle over each block on a shuffle (optional)
    AudioClipPtr shuffleSound;
    AudioClipPtr touchSound;                          // a soft click when a finger takes a block
    Template touchEffect;                             // a glint where it does (optional)
    int blockLayer = 8;                               // the layer the blocks are on
    // What the main camera must show, centred on the game: at least this
    // wide, and at least twice this high (room for the tray and the buttons).
    float viewWidth = 6.0f;
    float viewHalfHeight = 4.5f;

    static void reflect(Reflection<puzzleManger>& r) {
        r.field("SliderBlockes", &puzzleManger::SliderBlockes);
        r.field("SliderBlockTexts", &puzzleManger::SliderBlockTexts);
        r.field("Numbers", &puzzleManger::Numbers);
        r.field("viewWidth", &puzzleManger::viewWidth);
        r.field("viewHalfHeight", &puzzleManger::viewHalfHeight);
        r.field("blockLayer", &puzzleManger::blockLayer);
        r.method("RandomNumberAssign", &puzzleManger::RandomNumberAssign);
    }

    // Spends one interstitial credit, fits the camera, then shuffles.
    void start() override;
    // A finger coming down on a block: a click, a glint and a little lift.
    void update() override;
    // Shuffles the numbers, prints them and logs the shuffle.
    void RandomNumberAssign();

private:
    void ShuffleArray(std::vector<int>& numbers);
    void AssignNumbers();
    void celebrateShuffle();
};

}  // namespace tb
