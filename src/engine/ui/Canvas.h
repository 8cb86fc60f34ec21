#pragma once

#include "engine/ui/UiElement.h"

enum class CanvasMode {
    Overlay,       ///< Covers the screen. The world position of whatever is on it is its screen pixel.
    ScreenCamera,  ///< As `Overlay`, for code that pairs the canvas with a camera of its own.
    World          ///< Stands in the scene, and is drawn over the models and under the screen's canvases.
};

/// How many pixels a unit of a screen canvas covers.
struct CanvasScaling {
    enum class Mode {
        Constant,  ///< `constantFactor` pixels.
        Match,     ///< The reference width fills the screen at `match` 0, the reference height at 1.
        Expand,    ///< The canvas is never smaller than the reference.
        Shrink     ///< The canvas is never larger than the reference.
    };

    /// The canvas units of a phone's page, on which the pages are laid out.
    static constexpr Vec2 kPageSize{1080, 1920};

    Mode mode = Mode::Match;
    Vec2 referenceSize = kPageSize;
    float match = 0;
    float constantFactor = 1;

    float FactorFor(Vec2 screenSize) const;
};

/// The root of a tree of rectangles. It takes the pointer only while its object has an enabled `UiRaycaster`.
class Canvas : public UiElement {
public:
    explicit Canvas(CanvasMode canvasMode = CanvasMode::Overlay) : mode(canvasMode) {}

    CanvasMode mode;
    CanvasScaling scaling;
    int sortingOrder = 0;  ///< Higher is in front. Among equals in the world, nearer is.
    /// On the screen, yet painted behind the canvases in the world: for what passes under the labels that stand there.
    bool isUnderWorld = false;
    Ref<Camera> worldCamera;
    bool facesCamera = true;  ///< In the world, it is drawn parallel to the screen, however its object is turned.
    /// In the world and facing the camera: a unit covers as many pixels as `scaling` gives a screen canvas, however
    /// near or far the camera is, so that its text stays as large as a page's.
    bool keepsScreenSize = false;
    /// In the world: lifted up the screen, as far as need be, off what the nearer canvases that keep clear paint. The
    /// lift changes as the screen is painted.
    bool keepsClear = false;

    bool IsInWorld() const { return mode == CanvasMode::World; }
    /// Sets `scaling.match`, and fits the canvas at once rather than with the next frame.
    void SetMatch(float match);
    void FitToScreen();

    /// None for a canvas in a world that has no main camera.
    std::optional<CanvasPlacement> GetPlacement() const;
    /// Pixels up the screen that `keepsClear` moves it; the canvas stack eases it towards `target`.
    float Lift() const { return lift_; }
    void EaseLift(float target, float seconds);

protected:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<CanvasPlacement> WorldPlacement(const Camera& camera) const;

    float lift_ = 0;
};

/// Lets the canvas on its object take the pointer.
class UiRaycaster : public Component {};
