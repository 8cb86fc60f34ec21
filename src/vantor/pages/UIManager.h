#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "vantor/common/SingletonComponent.h"
#include "vantor/pages/UI_Page.h"

class Canvas;
class UiRaycaster;

namespace Vantor::inline Common {

/// Sits on a scene's canvas and knows the pages below it by their exact class.
class UIManager : public SingletonComponent<UIManager> {
public:
    using PageCallback = Signal<UI_Page&, const std::type_info&>;

    Ref<SceneObject> normalPageParent;
    Ref<SceneObject> popupPageParent;
    bool enableDebugLog = false;

    /// Activates the page, then plays its show effect. Warns when it is not registered.
    template <class T>
    static void ShowPage() {
        Show(typeid(T));
    }
    /// Deactivates the page, then plays its hide effect. Warns when it is not registered.
    template <class T>
    static void HidePage() {
        Hide(typeid(T));
    }
    /// Empty when it is not registered.
    template <class T>
    static Ref<T> GetPage() {
        return static_cast<T*>(Find(typeid(T)).Get());
    }
    template <class T>
    static bool HasPage() {
        return static_cast<bool>(Find(typeid(T)));
    }

    /// Runs `Initialise` on every page below the canvas, hidden ones too, in hierarchy order.
    static void InitialisePages();

    static Ref<Canvas> MainCanvas();
    static Ref<UiRaycaster> MainRaycaster();

    // Pages report from their show and hide effects.
    static void OnPageOpened(UI_Page& page) { OnPageOpenedEvent().Emit(page, typeid(page)); }
    static void OnPageClosed(UI_Page& page) { OnPageClosedEvent().Emit(page, typeid(page)); }
    static PageCallback& OnPageOpenedEvent();
    static PageCallback& OnPageClosedEvent();

    template <class T>
    static std::optional<std::string> GetUIPathByType() {
        return GetDefaultUIPath(typeid(T));
    }
    static std::optional<std::string> GetDefaultUIPath(const std::type_info& type);

protected:
    void OnCreate() override;
    /// Fits the canvas again when the window is dragged into another shape.
    void OnUpdate() override;

private:
    void Initialise();

    static Ref<UI_Page> Find(const std::type_info& type);
    static Ref<UI_Page> FindOrWarn(const std::type_info& type);
    static void Show(const std::type_info& type);
    static void Hide(const std::type_info& type);
};

}  // namespace Vantor::inline Common
