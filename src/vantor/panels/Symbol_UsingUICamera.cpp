/*
 * Keeps the number of enabled symbols and lets the canvas react after each change.
 */
#include "vantor/panels/Symbol_UsingUICamera.h"

#include "engine/core/Log.h"
#include "vantor/panels/UI.h"

namespace Vantor::UI {

void Symbol_UsingUICamera::Count(int change) {
    _count += change;
    Log::Info("pauseCount:{}", _count);
    UI::RefreshCanvasRenderMode();
}

}  // namespace Vantor::UI
