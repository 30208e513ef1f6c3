// The hub's menu screens: the rate-us panel, the menu's row of buttons
// (rate, share, more games, privacy, activities, quit) and the quit and
// activities panels.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "hub/menu_links.h"
#include "hub/quelora_manager.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

constexpr const char* kShareTitle = "Quelora";
constexpr int kStars = 5;

}  // namespace

void QueloraManager::rateusNumberOfRatedStars(int index) {
    NumberOfRatedStars = index;
    setActive(RateUsButton, true);
    // Any choice but 1 to 4 counts as all five stars.
    const bool partial = index >= 1 && index < kStars;
    if (Image* fill = FillImage.get()) fill->fillAmount = partial ? 0.2f * static_cast<float>(index) : 1.0f;
}

// The panel's rate button. Each service is looked up separately, so the panel still closes when
// there is no device or settings store.
void QueloraManager::rateus() {
    openUrl(menu_links::storePage());
    if (SettingsStore* settings = scene().services().settings) settings->setInt("rateus", 1);
    setActive(RateUsPanel, false);
    logEventWhileReachable("menu_btn_rateus_clicked");
}

// Closes the panel without storing the "rateus" setting, which only rateus() writes, then goes on
// to the games.
void QueloraManager::later() {
    setActive(RateUsPanel, false);
    showgames();
}

// The menu's own rate button, told from rateus() only by the capital. It opens the same page and
// logs the same event, but leaves the "rateus" setting and the panel alone.
void QueloraManager::Rateus() {
    openUrl(menu_links::storePage());
    logEventWhileReachable("menu_btn_rateus_clicked");
}

void QueloraManager::Share() {
    // Shares the title and the store link on two lines. The time passed is unscaled, so a changed
    // time scale does not affect it.
    if (DeviceServices* device = scene().services().device)
        device->share(std::string(kShareTitle) + "\n" + menu_links::storePage(), scene().clock().unscaledTimeAsDouble());
    logEventWhileReachable("menu_btn_share_clicked");
}

void QueloraManager::MoreGames() {
    openUrl(menu_links::developerPage());
    logEventWhileReachable("menu_btn_moregames_clicked");
}

void QueloraManager::Privacy() { openUrl(menu_links::privacyPage()); }

void QueloraManager::Readpolicy() { openUrl(menu_links::privacyPage()); }

void QueloraManager::CrossPromoLink() { openUrl(menu_links::crossPromoPage()); }

void QueloraManager::QuitGame() {
    setActive(CrossPromoButton, false);
    setActive(QuitPanel, true);
}

// Only asks the device services to quit; without them the press does nothing and the panel stays
// open.
void QueloraManager::QUITyes() {
    if (DeviceServices* device = scene().services().device) device->requestQuit();
}

void QueloraManager::QUITno() { setActive(QuitPanel, false); }

void QueloraManager::OpenActivities() {
    setActive(ActivitiesPanel, true);
    logEventWhileReachable("menu_btn_activities_clicked");
}

void QueloraManager::CloseActivities() { setActive(ActivitiesPanel, false); }

void QueloraManager::openUrl(const char* url) {
    // A link that cannot open (no browser, a refused address) is not left silent.
    DeviceServices* device = scene().services().device;
    if (!device || !device->openUrl(url)) toast("The link could not be opened.");
}

}  // namespace tb
