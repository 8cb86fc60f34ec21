#pragma once

#include "playtest/bot/Hand.h"
#include "vantor/pages/UIManager.h"

/// The scene's page of that class while it is on the screen; otherwise empty.
template <class Page>
Ref<Page> ShownPage() {
    const Ref<Page> page = Vantor::UIManager::GetPage<Page>();
    return IsShown(page) ? page : nullptr;
}
