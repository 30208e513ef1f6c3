#pragma once
// The hub: owns the catalogue of game templates (numbered 1 to 50) and the
// screen flow between the menu and the one running game copy. It launches a
// game by number (spawning a copy of its template), leaves it by back, next
// game or random game, and keeps the sound switch, the game locks, the timed
// next-game button, the random-game video cycle, the rate-us trigger and the
// back key. Games reach it through `instance`.
//
// Per-game rules by game number: the next-game button never shows for the
// long-form games; games 4 and 15 carry their own sound switch; the
// directional light is on for the games lit in 3D; game 49 is set at night;
// the back key restores gravity only after games 8 and 17.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "common/host/game_host.h"
#include "engine/render/sprite.h"

namespace tb {

class Animator;
class Image;
class SceneObject;

class QueloraManager : public Behaviour, public GameHost {
public:
    static QueloraManager* instance;
    static bool Issound;        // true while sound is muted
    static bool israndomclick;  // a random-game video is on screen; its reward unlocks nothing

    // Scene values and state, in the order the app's rules list them.
    Handle<Animator> mainscrollwheel;     // the menu's intro; enabled only while it plays
    std::vector<Template> GameTemplates;  // game N at N - 1
    Handle<SceneObject> CurrentGame;      // the running copy; none in the menu
    int LaunchedGameNumber = 0;           // last game launched by number (not by random)
    Handle<SceneObject> MenuPanel, ControlPanel, QuitPanel, StartPanel, ActivitiesPanel, RateUsPanel;
    Handle<SceneObject> RateUsButton;
    Handle<SceneObject> SoundButton;
    Handle<SceneObject> RandomButton;
    Handle<SceneObject> CrossPromoButton;
    Handle<Image> FillImage;
    Handle<Image> SoundButtonImage;
    std::shared_ptr<Sprite> SoundSpriteOn, SoundSpriteOff;
    Handle<SceneObject> DirectionalLightObj;
    std::string DefaultSkybox = "default", NightSkybox = "night";  // sky names
    int NumberOfRatedStars = 0;
    int NumberOfGamebackForRateus = 0;  // back-button presses this run
    int InterstitialCounter = 0;        // pacing counter shared with the games
    std::vector<std::string> GameName;  // analytics name of game N at N (entry 0 unused)
    bool IsToShowBannerAd = true;
    bool gameOpened = false;            // the next-game timer may run
    float timePassed = 0.0f;            // seconds the current game has run, for the next-game button
    float timeRequired = 0.0f;          // seconds before the next-game button shows
    Handle<Image> nextGameButton;       // shows the next game's icon
    std::vector<std::string> gameicons; // icon sprite (asset name) of each menu position
    int currentGameSiblingIndex = -1;   // menu position of the game launched by number
    int nextGameNumber = 0;
    std::vector<int> gameNumbers;       // game number at each menu position (50)
    bool showanimation = true;          // the intro has not played yet
    bool isbtnshouldactive = false;     // the current game may show the next-game button
    std::vector<Handle<SceneObject>> Rwsymbol;  // lock symbol of game N at N - 1
    std::vector<int> firsttoeightunlock;         // locked game numbers
    int Gametounlockint = 0;                     // game waiting for its unlock video
    Handle<SceneObject> randomvideo1, randomvideo2;  // markers: the next random press plays a video
    int randomcounter = 0;                       // random presses since the last random video
    bool showrewardonrandom = true;

    static void reflect(Reflection<QueloraManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Buttons of the menu and the control panel.
    void LauchGame(int Gameno);
    void BackFunction();
    void NextGameBtn();
    void randomfunction();
    void randomfunctionIngames();
    void SoundFunction();
    void Startbtn();
    void finishdtrue();

    // The rate-us panel: a star (1 to 5) fills the bar and offers the rate
    // button; rating opens the store page and stops the prompt for good.
    void rateusNumberOfRatedStars(int index);
    void rateus();
    void later();
    // The menu's row of buttons and the quit and activities panels. The
    // links are the build's (hub/menu_links.h); events are logged only
    // while the network is reachable.
    void Rateus();
    void Share();
    void MoreGames();
    void Privacy();
    void Readpolicy();
    void CrossPromoLink();
    void QuitGame();
    void QUITyes();
    void QUITno();
    void OpenActivities();
    void CloseActivities();

    // Called by the menu, the start-up and the ad layer.
    void showgames();
    void GiveUnlockReward();
    void GetFbValues();
    void CheckRewardedSymbolActivation();
    void WatchToUnlcok();
    void Loggamenametofb(int Gameno);

    // Delayed calls.
    void rateusactive();
    void closeanimator();

    // What the games may ask of their host.
    int interstitialCredit() const override { return InterstitialCounter; }
    void spendInterstitialCredit() override { --InterstitialCounter; }
    void showControlBar(bool shown) override;
    void toast(const std::string& text) override;
    std::string storeLink() const override;
    void logEvent(const std::string& name) override;
    bool showRewardedVideo() override;

    // Per-game rules.
    static bool nextButtonNeverShown(int game);
    static bool hasOwnSoundSwitch(int game);
    static bool litByDirectionalLight(int game);
    static bool backKeyRestoresGravity(int game);
    static constexpr int kNightGame = 49;
    static constexpr int kGameCount = 50;

private:
    bool isLocked(int game) const;
    void applyGameRules(int game);
    void spawnGame(int game);
    void showGameScreens();
    // Destroys the copy; the dice are removed first, and the picture-spin
    // rotator frozen when `freezeRotator`.
    void removeCurrentGame(bool freezeRotator);
    void restoreWorld(bool multiTouchToo);
    void handleBackKey();
    void runNextGameTimer();
    void launchRandom(const char* event);
    void hideNextGameButton();
    void setSoundImage(const std::shared_ptr<Sprite>& sprite);
    void logEventWhileReachable(const std::string& name);
    void openUrl(const char* url);

    // Back or another launch after a locked game asked for its video: the
    // reward still unlocks it but no longer opens it.
    bool unlockLaunchDropped_ = false;
};

}  // namespace tb
