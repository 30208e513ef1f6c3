/*
 * Runs the menu and the game copy started from it. A launch applies the game's rules, spawns its
 * template and swaps the menu for the control bar; leaving destroys the copy and brings the menu
 * back. Each frame the back key is read first, then the wait for the next-game button advances. A
 * game is locked while the lock list names it and no unlock is stored; launching it asks for a
 * rewarded video, and GiveUnlockReward stores the unlock and resumes the launch. Remote values
 * replace the scene's lock list and timer shortly after start.
 */
#include "hub/quelora_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "hub/lock_list.h"
#include "hub/show_toast.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/google_admob_controller.h"
#include "services/remote_values.h"

namespace tb {
namespace {

constexpr std::array kNeverNextGames{2, 8, 10, 14, 18, 22, 28, 29, 40, 43};
constexpr std::array kOwnSoundSwitchGames{4, 15};
constexpr std::array kLitGames{2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 34, 39, 40, 43, 46};
constexpr std::array kBackKeyGravityGames{8, 17};

// removeCurrentGame compares a copy's name with these strings, so renaming either template would
// silently skip that game's special clean-up.
constexpr const char* kDiceCopy = "Game 7 Dice Rolling(Clone)";
constexpr const char* kPictureSpinCopy = "Game 28 Photo Spin(Clone)";
constexpr const char* kOfflineToast = "Please connect to the internet.";
// Values stored under "Sound". 0, which readInt gives when there is no settings store, is neither
// of them and so means no choice was made.
constexpr int kSoundMuted = 2, kSoundOn = 3;

template <class List>
bool contains(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Game 7 is stored under "Unlocked7"; a changed format would lock again what players have already
// unlocked.
std::string unlockKey(int game) { return "Unlocked" + std::to_string(game); }

int readInt(const Scene& scene, const std::string& key) {
    const SettingsStore* settings = scene.services().settings;
    return settings ? settings->getInt(key) : 0;
}

void writeInt(Scene& scene, const std::string& key, int value) {
    if (SettingsStore* settings = scene.services().settings) settings->setInt(key, value);
}

constexpr double kNextGameTimerMax = 3600.0;  // seconds; a longer wait is no button at all

// A missing ad controller counts as offline, so a true result also proves that Instance can be
// dereferenced.
bool online() {
    return GoogleAdMobController::Instance && GoogleAdMobController::Instance->IsInternetAvailable;
}

}  // namespace

QueloraManager* QueloraManager::instance = nullptr;
// True means muted: SoundFunction pauses the audio when this turns true.
bool QueloraManager::Issound = false;
bool QueloraManager::israndomclick = false;

// GetFbValues, rateusactive and closeanimator are also scheduled by these strings through invoke,
// so a renamed method must change in both places.
void QueloraManager::reflect(Reflection<QueloraManager>& r) {
    using Q = QueloraManager;
    r.field("mainscrollwheel", &Q::mainscrollwheel);
    // Shown as names and without a setter, so the templates can be read through reflection but not
    // replaced.
    r.property<Q, std::vector<std::string>>("GameTemplates", [](const Q& q) {
        std::vector<std::string> names;
        for (const Template& t : q.GameTemplates) names.push_back(t.name());
        return names;
    });
    r.field("CurrentGame", &Q::CurrentGame);
    r.field("LaunchedGameNumber", &Q::LaunchedGameNumber);
    r.field("MenuPanel", &Q::MenuPanel);
    r.field("ControlPanel", &Q::ControlPanel);
    r.field("QuitPanel", &Q::QuitPanel);
    r.field("StartPanel", &Q::StartPanel);
    r.field("ActivitiesPanel", &Q::ActivitiesPanel);
    r.field("RateUsPanel", &Q::RateUsPanel);
    r.field("RateUsButton", &Q::RateUsButton);
    r.field("SoundButton", &Q::SoundButton);
    r.field("RandomButton", &Q::RandomButton);
    r.field("CrossPromoButton", &Q::CrossPromoButton);
    r.field("FillImage", &Q::FillImage);
    r.field("SoundButtonImage", &Q::SoundButtonImage);
    r.property<Q, std::string>("SoundSpriteOn", [](const Q& q) { return q.SoundSpriteOn ? q.SoundSpriteOn->name : ""; });
    r.property<Q, std::string>("SoundSpriteOff",
                               [](const Q& q) { return q.SoundSpriteOff ? q.SoundSpriteOff->name : ""; });
    r.property<Q, bool>(
        "Issound", [](const Q&) { return Q::Issound; }, [](Q&, bool v) { Q::Issound = v; });
    r.field("DirectionalLightObj", &Q::DirectionalLightObj);
    r.field("DefaultSkybox", &Q::DefaultSkybox);
    r.field("NightSkybox", &Q::NightSkybox);
    r.field("NumberOfRatedStars", &Q::NumberOfRatedStars);
    r.field("NumberOfGamebackForRateus", &Q::NumberOfGamebackForRateus);
    r.field("InterstitialCounter", &Q::InterstitialCounter);
    r.field("GameName", &Q::GameName);
    r.field("IsToShowBannerAd", &Q::IsToShowBannerAd);
    r.field("gameOpened", &Q::gameOpened);
    r.field("timePassed", &Q::timePassed);
    r.field("timeRequired", &Q::timeRequired);
    r.field("nextGameButton", &Q::nextGameButton);
    r.field("gameicons", &Q::gameicons);
    r.field("currentGameSiblingIndex", &Q::currentGameSiblingIndex);
    r.field("nextGameNumber", &Q::nextGameNumber);
    r.field("gameNumbers", &Q::gameNumbers);
    r.field("showanimation", &Q::showanimation);
    r.field("isbtnshouldactive", &Q::isbtnshouldactive);
    r.field("Rwsymbol", &Q::Rwsymbol);
    r.field("firsttoeightunlock", &Q::firsttoeightunlock);
    r.field("Gametounlockint", &Q::Gametounlockint);
    r.field("randomvideo1", &Q::randomvideo1);
    r.field("randomvideo2", &Q::randomvideo2);
    r.field("randomcounter", &Q::randomcounter);
    r.field("showrewardonrandom", &Q::showrewardonrandom);
    r.property<Q, bool>(
        "israndomclick", [](const Q&) { return Q::israndomclick; }, [](Q&, bool v) { Q::israndomclick = v; });

    r.method("LauchGame", &Q::LauchGame);
    r.method("BackFunction", &Q::BackFunction);
    r.method("NextGameBtn", &Q::NextGameBtn);
    r.method("randomfunction", &Q::randomfunction);
    r.method("randomfunctionIngames", &Q::randomfunctionIngames);
    r.method("SoundFunction", &Q::SoundFunction);
    r.method("Startbtn", &Q::Startbtn);
    r.method("finishdtrue", &Q::finishdtrue);
    r.method("showgames", &Q::showgames);
    r.method("GiveUnlockReward", &Q::GiveUnlockReward);
    r.method("GetFbValues", &Q::GetFbValues);
    r.method("CheckRewardedSymbolActivation", &Q::CheckRewardedSymbolActivation);
    r.method("WatchToUnlcok", &Q::WatchToUnlcok);
    r.method("Loggamenametofb", &Q::Loggamenametofb);
    r.method("rateusactive", &Q::rateusactive);
    r.method("rateusNumberOfRatedStars", &Q::rateusNumberOfRatedStars);
    r.method("rateus", &Q::rateus);
    r.method("later", &Q::later);
    r.method("Rateus", &Q::Rateus);
    r.method("Share", &Q::Share);
    r.method("MoreGames", &Q::MoreGames);
    r.method("Privacy", &Q::Privacy);
    r.method("Readpolicy", &Q::Readpolicy);
    r.method("CrossPromoLink", &Q::CrossPromoLink);
    r.method("QuitGame", &Q::QuitGame);
    r.method("QUITyes", &Q::QUITyes);
    r.method("QUITno", &Q::QUITno);
    r.method("OpenActivities", &Q::OpenActivities);
    r.method("CloseActivities", &Q::CloseActivities);
    r.method("closeanimator", &Q::closeanimator);
}

// ---- per-game rules --------------------------------------------------------

bool QueloraManager::nextButtonNeverShown(int game) { return contains(kNeverNextGames, game); }
bool QueloraManager::hasOwnSoundSwitch(int game) { return contains(kOwnSoundSwitchGames, game); }
// Numbers outside the catalogue count as lit, so an unknown game leaves the light on. Within it
// only the listed games are lit: 2 is, 3 is not.
bool QueloraManager::litByDirectionalLight(int game) {
    return game < 1 || game > kGameCount || contains(kLitGames, game);
}
bool QueloraManager::backKeyRestoresGravity(int game) { return contains(kBackKeyGravityGames, game); }

// ---- lifecycle ---------------------------------------------------------------

void QueloraManager::awake() {
    instance = this;
    scene().services().host = this;
}

void QueloraManager::onDestroy() {
    // Both pointers are cleared only while they still name this hub; one that registered later
    // keeps its place.
    if (instance == this) instance = nullptr;
    if (scene().services().host == this) scene().services().host = nullptr;
}

void QueloraManager::start() {
    israndomclick = false;
    setActive(randomvideo1, false);
    setActive(randomvideo2, false);
    randomcounter = 0;
    gameOpened = false;
    timePassed = 0.0f;
    showanimation = true;
    isbtnshouldactive = false;
    NumberOfRatedStars = 0;
    NumberOfGamebackForRateus = 0;

    // The symbols are first drawn from the scene's own lock list; GetFbValues draws them again 1.5
    // seconds later, once the remote list may have replaced it.
    CheckRewardedSymbolActivation();
    invoke("GetFbValues", 1.5f);

    // With neither value stored, the flag stays false and both the audio state and the button
    // picture are left as the scene has them.
    Issound = false;
    const int sound = readInt(scene(), "Sound");
    if (sound == kSoundMuted) {
        scene().environment().audioPaused = true;
        Issound = true;
        setSoundImage(SoundSpriteOff);
    } else if (sound == kSoundOn) {
        scene().environment().audioPaused = false;
        Issound = false;
        setSoundImage(SoundSpriteOn);
    }
}

void QueloraManager::update() {
    handleBackKey();
    runNextGameTimer();
}

// ---- locks -----------------------------------------------------------------

// Only a stored 1 unlocks; every other value (a stray 2, say) keeps the game
// locked, for the launch and the lock symbols alike.
bool QueloraManager::isLocked(int game) const {
    // A game off the list is open whatever is stored, and a stored unlock holds even if a later
    // list names the game again.
    return contains(firsttoeightunlock, game) && readInt(scene(), unlockKey(game)) != 1;
}

// All symbols are hidden first, so a game that has left the list or been unlocked loses its
// symbol. Game N uses entry N - 1. Call this after any change to the list or to a stored unlock.
void QueloraManager::CheckRewardedSymbolActivation() {
    for (const Handle<SceneObject>& symbol : Rwsymbol) setActive(symbol, false);
    for (int game : firsttoeightunlock) {
        // The lock list comes from the remote configuration: a number with no
        // symbol is skipped.
        if (game < 1 || game > static_cast<int>(Rwsymbol.size())) continue;
        if (readInt(scene(), unlockKey(game)) != 1) setActive(Rwsymbol[static_cast<std::size_t>(game - 1)], true);
    }
}

// Expects Gametounlockint to be set already, as LauchGame does, because GiveUnlockReward reads the
// game from there. Offline, nothing changes but the toast. The interstitial counter goes down by
// one for the request and stops at 0.
void QueloraManager::WatchToUnlcok() {
    if (!online()) {
        ShowToast::showToastMessage(kOfflineToast);
        return;
    }
    if (InterstitialCounter > 0) --InterstitialCounter;
    GoogleAdMobController::Instance->ShowGameLocksRewardedVideoAd();
}

void QueloraManager::GiveUnlockReward() {
    // The unlock must be stored before the launch: LauchGame tests the lock again and would
    // otherwise ask for another video.
    writeInt(scene(), unlockKey(Gametounlockint), 1);
    // The unlock is earned either way; the launch only while the player is
    // still waiting for it (back or another launch dropped it).
    if (!unlockLaunchDropped_) LauchGame(Gametounlockint);
    // A launch that went through has set this flag, so it is cleared after the call and not before
    // it.
    unlockLaunchDropped_ = false;
    CheckRewardedSymbolActivation();
}

// ---- launching ---------------------------------------------------------------

void QueloraManager::LauchGame(int Gameno) {
    // A locked game leaves here before anything on screen changes. Its number is kept and the
    // launch marked as wanted, so that GiveUnlockReward can call this method again.
    if (isLocked(Gameno)) {
        Gametounlockint = Gameno;
        unlockLaunchDropped_ = false;
        WatchToUnlcok();
        return;
    }
    if (Gameno < 1 || Gameno > static_cast<int>(GameTemplates.size())) {
        logWarning("LauchGame: no game " + std::to_string(Gameno));
        return;
    }
    unlockLaunchDropped_ = true;
    hideNextGameButton();
    timePassed = 0.0f;
    gameOpened = true;
    // The index is the place in menu order, not the game number. With gameNumbers {5, 3, 9},
    // launching 3 gives 1, and the next-game button later offers entry 2, game 9. A number not
    // found gives -1, which makes the first entry the next one.
    const auto position = std::find(gameNumbers.begin(), gameNumbers.end(), Gameno);
    currentGameSiblingIndex = position == gameNumbers.end() ? -1 : static_cast<int>(position - gameNumbers.begin());
    LaunchedGameNumber = Gameno;

    applyGameRules(Gameno);
    spawnGame(Gameno);
    showGameScreens();
    Loggamenametofb(Gameno);
}

// Shared by LauchGame and launchRandom. Every rule is set both ways, on or off, so nothing carries
// over from the game before.
void QueloraManager::applyGameRules(int game) {
    // False keeps runNextGameTimer from ever counting for this game.
    isbtnshouldactive = !nextButtonNeverShown(game);
    // Games with their own in-game switch hide the hub's.
    setActive(SoundButton, !hasOwnSoundSwitch(game));
    setActive(DirectionalLightObj, litByDirectionalLight(game));
    scene().environment().sky = game == kNightGame ? NightSkybox : DefaultSkybox;
}

// Game N is template N - 1. The range is tested here as well because launchRandom draws from
// kGameCount, not from the number of templates; a number out of range leaves the current game in
// place.
void QueloraManager::spawnGame(int game) {
    if (game < 1 || game > static_cast<int>(GameTemplates.size())) return;
    removeCurrentGame(true);  // the scene never holds two game copies
    CurrentGame = &scene().spawn(GameTemplates[static_cast<std::size_t>(game - 1)], Vec3{}, Quat{}, nullptr);
}

void QueloraManager::showGameScreens() {
    setActive(MenuPanel, false);
    setActive(RandomButton, true);
    setActive(ControlPanel, true);
}

// GameName is indexed by the number itself, unlike the templates. A number past its end logs
// nothing.
void QueloraManager::Loggamenametofb(int Gameno) {
    if (Gameno >= 0 && Gameno < static_cast<int>(GameName.size())) logEvent(GameName[static_cast<std::size_t>(Gameno)]);
}

// ---- leaving -------------------------------------------------------------------

void QueloraManager::removeCurrentGame(bool freezeRotator) {
    // Does nothing when no game is running, so callers needn't test first; NextGameBtn relies on
    // this, as spawnGame calls it again afterwards.
    SceneObject* copy = CurrentGame.get();
    if (!copy) return;
    // Must run before the copy is destroyed. The dice manager is reached by class and method name,
    // so the hub needs no header of the game.
    if (copy->name() == kDiceCopy) {
        if (Component* dice = liveInstance(scene(), "GameManager")) callReflected(*dice, "destroydices");
    }
    // The back key passes false and so leaves the rotator's `check` untouched; the other callers
    // pass true.
    if (freezeRotator && copy->name() == kPictureSpinCopy) {
        if (Component* rotator = liveInstance(scene(), "SpriteRotator"))
            if (bool* check = reflectedField<bool>(*rotator, "check")) *check = true;
    }
    scene().destroy(*copy);
    // Cleared at once, so a test of CurrentGame later in the same frame finds no game.
    CurrentGame.reset();
}

// Gravity and multi-touch belong to the scene and its input, so they outlast a destroyed copy.
// Both gravities are always reset, multi-touch only on request.
void QueloraManager::restoreWorld(bool multiTouchToo) {
    scene().environment().gravity = Environment::kDefaultGravity;
    scene().environment().gravity2d = Environment::kDefaultGravity2D;
    if (multiTouchToo) scene().input().setMultiTouchEnabled(true);
}

void QueloraManager::BackFunction() {
    unlockLaunchDropped_ = true;
    // Clearing these two flags and the time stops the wait for the next-game button, which would
    // otherwise appear over the menu.
    isbtnshouldactive = false;
    timePassed = 0.0f;
    gameOpened = false;
    hideNextGameButton();

    removeCurrentGame(true);
    setActive(ControlPanel, false);
    setActive(MenuPanel, true);
    restoreWorld(true);

    // The count is read before it goes up, so the fifth return finds 4 and is the one that can
    // bring up the rate-us panel, a second later. A stored "entry" of 2 or "rateus" of 1 prevents
    // it. Leaving by the back key isn't counted.
    const int pressesBefore = NumberOfGamebackForRateus++;
    if (pressesBefore == 4 && readInt(scene(), "entry") != 2 && readInt(scene(), "rateus") != 1)
        invoke("rateusactive", 1.0f);
    logEvent("back_btn_clicked");
}

void QueloraManager::rateusactive() { setActive(RateUsPanel, true); }

// Without a game the key opens or closes the quit panel. With one it returns to the menu, but only
// while the control bar is on screen: a game that has hidden the bar through showControlBar keeps
// the player inside.
void QueloraManager::handleBackKey() {
    if (!scene().input().backPressed()) return;
    unlockLaunchDropped_ = true;
    SceneObject* copy = CurrentGame.get();
    if (!copy) {
        SceneObject* quit = QuitPanel.get();
        if (quit) quit->setActive(!quit->activeInHierarchy());
        return;
    }
    SceneObject* bar = ControlPanel.get();
    if (!bar || !bar->activeInHierarchy()) return;
    removeCurrentGame(false);
    setActive(ControlPanel, false);
    setActive(MenuPanel, true);
    if (backKeyRestoresGravity(LaunchedGameNumber)) restoreWorld(false);
}

// ---- next game -----------------------------------------------------------------

void QueloraManager::runNextGameTimer() {
    // Both flags are needed: the first says the game may offer a next one, the second that
    // LauchGame opened it.
    if (!isbtnshouldactive || !gameOpened) return;
    if (timePassed < timeRequired) timePassed += scene().clock().deltaTime();
    // The time is tested again after the addition, so the button appears in the frame that reaches
    // the limit; a limit of 0 shows it on the first frame.
    if (timePassed < timeRequired) return;
    // Clearing the flags makes this fire once for each launch.
    isbtnshouldactive = false;
    gameOpened = false;
    timePassed = 0.0f;
    // The last menu place, kGameCount - 1, wraps round to 0.
    const int next = currentGameSiblingIndex == kGameCount - 1 ? 0 : currentGameSiblingIndex + 1;
    if (Image* button = nextGameButton.get()) {
        button->object().setActive(true);
        if (next >= 0 && next < static_cast<int>(gameicons.size())) {
            button->sprite.reset();
            button->spriteAsset = gameicons[static_cast<std::size_t>(next)];
        }
    }
    // The picture and the number are taken at the same index, so gameicons and gameNumbers must
    // keep the same order, or the button would show one game and start another.
    if (next >= 0 && next < static_cast<int>(gameNumbers.size())) nextGameNumber = gameNumbers[static_cast<std::size_t>(next)];
}

void QueloraManager::NextGameBtn() {
    // Tested before anything is removed, so a player who is offline keeps the running game when
    // the next one is locked.
    if (isLocked(nextGameNumber) && !online()) {
        ShowToast::showToastMessage(kOfflineToast);
        return;
    }
    removeCurrentGame(true);
    // Comes before the launch, so that it can't overwrite gravity or multi-touch settings the new
    // game makes as it spawns.
    restoreWorld(true);
    LauchGame(nextGameNumber);
    logEvent("gameplay_nextgame_btn_clicked");
}

// ---- random game -----------------------------------------------------------------

void QueloraManager::randomfunction() { launchRandom("menu_btn_random_clicked"); }

void QueloraManager::randomfunctionIngames() { launchRandom("in_game_random_clicked"); }

void QueloraManager::launchRandom(const char* event) {
    timePassed = 0.0f;
    // Stays false for a random game, so the next-game button isn't offered even where
    // applyGameRules allows it.
    gameOpened = false;
    ++randomcounter;
    hideNextGameButton();
    if (CurrentGame) {
        removeCurrentGame(true);
        restoreWorld(true);
    }
    // Any game but the last; locks are not tested.
    const int game = random().range(1, kGameCount);
    applyGameRules(game);
    spawnGame(game);
    showGameScreens();

    // Launches work in pairs. The first shows both video marks; the second hides them, sets the
    // counter back to 0 and asks for the video. Launches 2, 4 and 6 therefore ask for one, after
    // the game is already on screen.
    if (showrewardonrandom) {
        if (randomcounter == 1) {
            setActive(randomvideo1, true);
            setActive(randomvideo2, true);
        } else if (randomcounter == 2) {
            randomcounter = 0;
            setActive(randomvideo1, false);
            setActive(randomvideo2, false);
            israndomclick = true;
            if (GoogleAdMobController::Instance) GoogleAdMobController::Instance->ShowRewardedVideoAd();
        }
    }
    logEventWhileReachable(event);
}

// ---- sound, panels, menu intro ---------------------------------------------------------

void QueloraManager::SoundFunction() {
    // The choice is stored as 2 for muted or 3 for on, the values start() reads to restore it at
    // the next run.
    Issound = !Issound;
    if (Issound) {
        setSoundImage(SoundSpriteOff);
        writeInt(scene(), "Sound", kSoundMuted);
        scene().environment().audioPaused = true;
    } else {
        setSoundImage(SoundSpriteOn);
        writeInt(scene(), "Sound", kSoundOn);
        scene().environment().audioPaused = false;
    }
}

void QueloraManager::Startbtn() { setActive(StartPanel, false); }

void QueloraManager::showgames() {
    // The intro plays once; only start() sets the flag again here.
    if (!showanimation) return;
    showanimation = false;
    if (Animator* intro = mainscrollwheel.get()) {
        // Rebinding before enabling makes the intro play from its beginning. closeanimator
        // switches the animator off 3 seconds later.
        intro->rebind();
        intro->setEnabled(true);
    }
    invoke("closeanimator", 3.0f);
}

void QueloraManager::closeanimator() {
    if (Animator* intro = mainscrollwheel.get()) intro->setEnabled(false);
}

// Writes false into the live PopSelector's `finished`. Without such an object or field nothing
// happens.
void QueloraManager::finishdtrue() {
    if (Component* selector = liveInstance(scene(), "PopSelector"))
        if (bool* finished = reflectedField<bool>(*selector, "finished")) *finished = false;
}

// ---- remote values ---------------------------------------------------------------

void QueloraManager::GetFbValues() {
    const RemoteValues& remote = remoteValues(scene());
    showrewardonrandom = remote.getBool(remote_keys::kShowRewardedRandom);
    IsToShowBannerAd = remote.getBool(remote_keys::kIsShowBanner);
    const double timer = remote.getDouble(remote_keys::kNextGameButtonTimer);
    // Both ends are accepted, so 0 and 3600 pass, while -1, 3601 and NaN fall back to the built-in
    // default.
    if (std::isfinite(timer) && timer >= 0.0 && timer <= kNextGameTimerMax) {
        timeRequired = static_cast<float>(timer);
    } else {
        // The defaults must hold this key as a double: at() throws if it is missing, and std::get
        // throws for another type.
        timeRequired = static_cast<float>(std::get<double>(remoteDefaults().at(remote_keys::kNextGameButtonTimer)));
        logWarning("Ignoring a next-game timer outside 0 to " + std::to_string(static_cast<int>(kNextGameTimerMax)) +
                   " seconds; using " + std::to_string(timeRequired));
    }

    LockListReading locks = readLockList(remote.getString(remote_keys::kLockedGames), kGameCount);
    for (const std::string& line : locks.warnings) logWarning(line);
    for (const std::string& line : locks.errors) logError(line);
    // An empty list still counts as a list and unlocks everything; only an absent one leaves the
    // current locks alone.
    if (locks.games) firsttoeightunlock = std::move(*locks.games);
    // Runs after the list is replaced, so the symbols match what isLocked will answer.
    CheckRewardedSymbolActivation();
}

// ---- helpers -------------------------------------------------------------------

void QueloraManager::setSoundImage(const std::shared_ptr<Sprite>& sprite) {
    if (Image* image = SoundButtonImage.get()) image->sprite = sprite;
}

// Without a device service the network counts as unreachable and the event is dropped, not kept
// for later.
void QueloraManager::logEventWhileReachable(const std::string& name) {
    const DeviceServices* device = scene().services().device;
    if (device && device->reachable()) logEvent(name);
}

// Hides only the button's object; runNextGameTimer shows the same one again.
void QueloraManager::hideNextGameButton() {
    if (Image* button = nextGameButton.get()) button->object().setActive(false);
}

}  // namespace tb
