#pragma once

#include "engine/scene/Component.h"
#include "vantor/panels/UI.h"

namespace Vantor::UI {

/// The base of all that `UIPanelManager` shows.
class UIPanel : public Component {
public:
    /// In front of the other panels of its layer.
    virtual void Show() {
        Object().SetActive(true).SetAsLastSibling();
        UI::RefreshCanvasRenderMode();
    }

    virtual void Hide() {
        Object().SetActive(false);
        UI::RefreshCanvasRenderMode();
    }
};

}  // namespace Vantor::UI
