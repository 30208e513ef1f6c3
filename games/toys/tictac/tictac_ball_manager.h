#pragma once
// The tic-tac ball toss: blue and red balls in turn drop onto the stand at
// the throwing point; the player flicks each at a grid of nine cells. When
// the balls lying in the cells number nine, the board counts as filled, the
// score goes up and the balls are cleared 3 seconds later. The balls reach
// the manager through `instance`.
#include <memory>
#include <vector>

#include "common/throw/flick_thrower.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class tictacBallManager : public FlickThrower {
public:
    inline static Handle<tictacBallManager> instance;

    static constexpr int kCells = 9;
    static constexpr float kNextBallDelay = 3.0f;
    static constexpr float kRestCheckDelay = 2.0f;

    Handle<Text> scoretxt;
    int value = 0;          // filled boards since the launch
    bool ballready = true;  // a new ball may be made
    Handle<AudioSource> ballthrow;
    Handle<AudioSource> ballontable;
    Handle<SceneObject> spawningpoint;  // where new balls are made
    std::shared_ptr<Material> redmaterial;
    std::shared_ptr<Material> bluematerial;
    bool mat = true;                             // the next ball is blue
    int count = 0;                               // balls lying in the cells, not yet part of a filled board
    Handle<SceneObject> maingame;                // parent of the balls
    std::vector<Handle<SceneObject>> ballslist;  // every ball made since the last clearing

    // The answer to a ball landing in a cell, and to a filled board.
    Handle<ParticleSystem> cellEffect;
    Handle<AudioSource> cellSound;
    Handle<ParticleSystem> boardEffect;
    Handle<AudioSource> boardSound;
    Handle<SceneObject> winPanel;            // "Board filled!", shown for a moment

    static constexpr float kWinPanelTime = 2.5f;

    tictacBallManager();
    static void reflect(Reflection<tictacBallManager>& r);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void bm();
    void ballreadytrue();
    void ball();
    void diedball();
    void hideWinPanel();

    // Counts the live balls lying in a cell and not yet part of a filled
    // board; nine of them fill the board. Called by the balls whenever they
    // enter or leave a zone.
    void recount(SceneObject& entered, bool afterEntry);
    void showScore();

protected:
    SceneObject* makeBall() override;
    bool mayMakeBall() const override { return ballready; }
    void whileAiming() override;
    void afterRelease() override;
    void afterTimeout() override;
};

}  // namespace tb
