#pragma once
// The links the menu opens and shares, fixed when the app is built (CMake
// cache variables TOYBOX_STORE_URL, TOYBOX_DEVELOPER_URL, TOYBOX_PRIVACY_URL
// and TOYBOX_CROSS_PROMO_URL).
namespace tb::menu_links {

const char* storePage();      // the app's own store page, also the shared link
const char* developerPage();  // the maker's page of more games
const char* privacyPage();    // the privacy policy
const char* crossPromoPage(); // another app of the maker

}  // namespace tb::menu_links
