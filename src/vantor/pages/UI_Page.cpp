/*
 * Switches a page's object on or off, setting the flag first so that whatever activation sets off
 * reads the new state.
 */
#include "vantor/pages/UI_Page.h"

#include "engine/ui/SafeAreaFitter.h"

namespace Vantor::inline Common {

void UI_Page::ShowPage() {
    isPageDisplayed = true;
    Object().SetActive(true);
}

void UI_Page::HidePage() {
    isPageDisplayed = false;
    Object().SetActive(false);
}

void UI_Page::CacheComponents() {
    Object().GetOrAdd<SafeAreaFitter>();
}

}  // namespace Vantor::inline Common
