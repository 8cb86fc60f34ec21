/*
 * Sets up the canvases that interface is drawn on, for the screen and in the world, and adds pages
 * to them. PageCanvas comes first, as AddPage needs a canvas to put its page in. Only canvases
 * given a UiRaycaster here are set up for pointer input: the page canvas, and a world canvas asked
 * to be pressable.
 */
#include "content/widgets/Canvases.h"

#include "vantor/pages/UIManager.h"

SceneObject& PageCanvas(SceneObject& scene) {
    SceneObject& canvas = scene.AddChild("Canvas").SetLayer(Layers::kUI);
    canvas.Add<Canvas>();
    canvas.Add<UiRaycaster>();
    canvas.Add<Vantor::UIManager>();
    return canvas;
}

SceneObject& CanvasUnderWorld(SceneObject& scene, std::string name) {
    SceneObject& canvas = scene.AddChild(std::move(name)).SetLayer(Layers::kUI);
    canvas.Add<Canvas>().isUnderWorld = true;
    return canvas;
}

SceneObject& AddPage(SceneObject& canvas, std::string name, Template::Builder build, Starts starts) {
    const auto buildPage = [build = std::move(build), starts](SceneObject& root) {
        // The root gets its full-size rectangle before the builder runs, so children can be laid
        // out against it. Hiding waits until the page is complete.
        build(Put(root, Fill()));
        if (starts == Starts::Hidden) root.SetActive(false);
    };
    return Instantiate(Template(std::move(name), buildPage), canvas);
}

SceneObject& WorldCanvas(SceneObject& parent, std::string name, Vec3 localPosition, Vec2 size, float unitSize,
                         Touch touch) {
    SceneObject& canvas = Node(parent, std::move(name), Centered(size));
    canvas.Add<Canvas>(CanvasMode::World);
    if (touch == Touch::Pressable) canvas.Add<UiRaycaster>();
    // Scaling turns canvas units into world units: a size of 200 at a unitSize of 0.01 is 2 wide
    // in the world.
    return canvas.SetLocalPosition(localPosition).SetLocalScale(unitSize);
}
