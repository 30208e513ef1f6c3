/*
 * Hands out link strings that the build supplies as macros; without those definitions it does not
 * compile.
 */
#include "hub/menu_links.h"

namespace tb::menu_links {

const char* storePage() { return TOYBOX_STORE_URL; }
const char* developerPage() { return TOYBOX_DEVELOPER_URL; }
const char* privacyPage() { return TOYBOX_PRIVACY_URL; }
const char* crossPromoPage() { return TOYBOX_CROSS_PROMO_URL; }

}  // namespace tb::menu_links
