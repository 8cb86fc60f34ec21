#pragma once

#include "vantor/panels/UIPanelManager.h"

namespace Vantor::UI {

/// Shows how panels are driven: it opens the menu on its first frame, and the loading panel on request.
class MetaUIController : public Component {
public:
    void OpenLoading(Listener<> callback);
    /// Hides every panel on the bottom layer.
    void ClearMetaUI();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnShow(UIPanel& /*panel*/) {}

    Ref<UIPanelManager> uiManager;
    Ref<UIPanel> currentPanel;
};

}  // namespace Vantor::UI
