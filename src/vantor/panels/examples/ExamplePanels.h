#pragma once

#include "engine/core/Signal.h"
#include "vantor/panels/UIPanel.h"
#include "vantor/tools/ButtonTools.h"

namespace Vantor::UI {

/// A menu, as a start for one's own: its buttons are bound to nothing.
class View_MetaPanel : public UIPanel {
public:
    Ref<SceneObject> setting_button;
    Ref<SceneObject> shop_button;
    Ref<SceneObject> map_button;
    Ref<SceneObject> start_button;
    Ref<SceneObject> task_button;
    Ref<SceneObject> skin_button;

    void Show() override {
        UIPanel::Show();
        start_button->SetActive(true);
        task_button->SetActive(true);
    }
    void EnterGame() {}

private:
    void OnDisable() override { Tools::RemoveAllButtonEvent(start_button); }
};

/// A loading screen, as a start for one's own: whoever does the loading emits `FinishLoading`.
class View_LoadingPanel : public UIPanel {
public:
    Signal<> FinishLoading;

    void Init() {}
};

}  // namespace Vantor::UI
