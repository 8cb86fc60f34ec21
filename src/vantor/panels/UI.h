#pragma once

#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"

class Camera;
class Canvas;

/// A second way to arrange screens, beside `UIManager`: panels that are made on demand, on layers of a root canvas.
namespace Vantor::UI {

/// Later layers draw over earlier ones.
enum class Layer { bottom, game, top, top2 };

constexpr auto EnumNames(Layer) {
    return std::array{Named{Layer::bottom, "bottom"}, Named{Layer::game, "game"}, Named{Layer::top, "top"},
                      Named{Layer::top2, "top2"}};
}

/// The root canvas and its layers. Assign `nodeUICanvas` and call `Init` before anything else.
class UI {
public:
    UI() = delete;

    static inline Ref<SceneObject> nodeUICanvas;

    static void Init();
    static void AdaptScreen();
    static void LayerInit();
    static SceneObject& CreateNewLayerNode(Layer layer);

    static Ref<Camera> UICamera() { return uiCamera; }
    static Ref<SceneObject> Container() { return nodeUICanvas; }
    static Ref<Canvas> GetCanvas() { return uiCanvas; }
    static SceneObject& LayerNode(Layer layer) { return *LayerDic[static_cast<std::size_t>(layer)]; }

    /// Without an index it goes in front of the layer's other objects.
    static void AddToLayer(Layer layer, SceneObject& object, std::optional<int> index = std::nullopt);
    /// The point of the root canvas that covers the pixel where the main camera shows the position.
    static Vec3 WorldPosConvertToScreenPos(Vec3 worldPosition);
    /// Pairs the canvas with its camera for as long as a `Symbol_UsingUICamera` is enabled.
    static void RefreshCanvasRenderMode();
    /// Does nothing: the engine draws every canvas over the one main camera.
    static void AddToBaseCamera() {}

private:
    static inline Ref<Canvas> uiCanvas;
    static inline Ref<Camera> uiCamera;
    static inline std::array<Ref<SceneObject>, EnumNames(Layer{}).size()> LayerDic;
};

}  // namespace Vantor::UI
