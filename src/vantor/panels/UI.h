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
    static UI& Instance();

    Ref<SceneObject> nodeUICanvas;

    void Init();
    void AdaptScreen() const;
    void LayerInit();
    SceneObject& CreateNewLayerNode(Layer layer) const;

    Ref<Camera> UICamera() const { return uiCamera; }
    Ref<SceneObject> Container() const { return nodeUICanvas; }
    Ref<Canvas> GetCanvas() const { return uiCanvas; }
    SceneObject& LayerNode(Layer layer) const { return *LayerDic[static_cast<std::size_t>(layer)]; }

    /// Without an index it goes in front of the layer's other objects.
    void AddToLayer(Layer layer, SceneObject& object, std::optional<int> index = std::nullopt) const;
    Vec3 WorldPosConvertToScreenPos(Vec3 worldPosition) const;
    /// Pairs the canvas with its camera for as long as a `Symbol_UsingUICamera` is enabled.
    void RefreshCanvasRenderMode() const;
    /// The engine draws every canvas over the one main camera, so there is no camera stack to join.
    void AddToBaseCamera() const {}

private:
    Ref<Canvas> uiCanvas;
    Ref<Camera> uiCamera;
    std::array<Ref<SceneObject>, EnumNames(Layer{}).size()> LayerDic;
};

}  // namespace Vantor::UI
