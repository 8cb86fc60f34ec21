#pragma once

#include "vantor/common/SingletonComponent.h"
#include "vantor/panels/UIPanel.h"

namespace Vantor::UI {

/// Shows panels by their class. A panel's template is the asset whose address is that class's name.
class UIPanelManager : public SingletonComponent<UIPanelManager> {
public:
    Signal<UIPanel&> onShow;
    Signal<UIPanel&> onHide;

    /// Shows the first `T`, or adds one to `layer`.
    template <class T>
    Ref<T> ShowView(Layer layer) {
        const Ref<T> panel = GetView<T>();
        if (!panel) return AddView<T>(layer);
        panel->Show();
        onShow.Emit(*panel);
        return panel;
    }

    /// Makes another `T` and shows the first. Logs an error and gives none when `T` has no template.
    template <class T>
    Ref<T> AddView(Layer layer) {
        return Spawn(TypeName<T>(), layer).template As<T>() ? ShowView<T>(Layer::game) : nullptr;
    }

    template <class T>
    Ref<UIPanel> HideView() {
        const Ref<T> panel = GetView<T>();
        if (panel) {
            panel->Hide();
            onHide.Emit(*panel);
        }
        return panel;
    }

    template <class T>
    Ref<T> GetView() const {
        const auto found = std::ranges::find_if(UIPanels, Is<T>);
        return found == UIPanels.end() ? nullptr : found->template As<T>();
    }

    template <class T>
    bool HasView() const {
        return static_cast<bool>(GetView<T>());
    }

    /// Destroys the `T` that was registered last.
    template <class T>
    void DestroyView() {
        const auto found = std::find_if(UIPanels.rbegin(), UIPanels.rend(), Is<T>);
        if (found == UIPanels.rend()) return;
        Discard((*found)->Object());
        UI::RefreshCanvasRenderMode();
    }

    void ClearGameLayerView();

protected:
    void OnCreate() override;

private:
    template <class T>
    static bool Is(Ref<UIPanel> panel) {
        return static_cast<bool>(panel.As<T>());
    }

    Ref<UIPanel> Spawn(const std::string& address, Layer layer);
    void Discard(SceneObject& object);

    std::vector<Ref<UIPanel>> UIPanels;
};

}  // namespace Vantor::UI
