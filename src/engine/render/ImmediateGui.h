#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/RefList.h"

class DrawList;
class GuiComponent;
class GuiFont;
class Sprite;
struct ImGuiContext;

/// Unlike everything else on the screen, immediate-mode rectangles count pixels down from the top left.
struct GuiRect {
    float x, y, width, height;

    /// The same rectangle as the rest of the screen counts it, from the bottom left.
    Rect OnScreen() const;
};

struct GuiStyle {
    enum class Align { UpperLeft, Center, UpperRight };

    float fontSize = 20;  ///< Pixels.
    Color color = kWhite;
    bool bold = false;
    Align align = Align::UpperLeft;  ///< Of a label; a button's text is centred.
};

/// Buttons and labels for developers' panels, through Dear ImGui. It costs nothing until a `GuiComponent` is active.
class ImmediateGui {
public:
    ImmediateGui();
    ~ImmediateGui();

    // For `OnGui`.
    /// True in the frame in which it is clicked.
    bool Button(GuiRect rect, std::string_view text, const GuiStyle& style = {});
    /// The text may overflow the rectangle.
    void Label(GuiRect rect, std::string_view text, const GuiStyle& style = {});
    void DrawSprite(GuiRect rect, const Sprite& sprite);

    // For the engine.
    void Register(GuiComponent& component);
    /// Runs every `OnGui`. The pointer is in screen pixels, from the bottom left.
    void Update(Vec2 pointer, bool held);
    /// Whether a button lies under that screen point, so that a press there should go no further.
    bool Covers(Vec2 screenPoint) const;
    /// The middle of the button with this text in the last update, in screen pixels from the bottom left.
    std::optional<Vec2> PlaceOf(std::string_view text) const;
    void Draw(DrawList& list) const;

private:
    void BeginFrame(Vec2 pointer, bool held);

    RefList<GuiComponent> components_;
    struct ShownButton {
        GuiRect rect;
        std::string text;
    };

    std::vector<ShownButton> buttons_;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<GuiFont> font_;
    bool hasFrame_ = false;
};
