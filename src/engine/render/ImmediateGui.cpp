/*
 * Runs Dear ImGui as a layer of widgets placed by hand, and turns its output into triangles of the
 * engine's draw list. Update opens a frame, lets the components add their widgets and finishes it;
 * Draw converts the result, and may be skipped. The buttons of that frame are remembered until the
 * next Update, so that Covers and PlaceOf can answer in between. GUI rectangles count y down from
 * the top and engine points count it up from the bottom, so y is flipped wherever the two meet.
 */
#include "engine/render/ImmediateGui.h"

#include <bit>

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/GuiComponent.h"
#include "engine/render/GuiFont.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace {

constexpr float kShortestFrame = 1e-4F;
constexpr float kButtonRounding = 6;
constexpr Color kButtonColor = Hex(0x141B33, 0.8F);

ImU32 Pack(Color color) {
    return std::bit_cast<ImU32>(Pixel::From(color));
}

Vec2 Anchor(GuiStyle::Align align) {
    // Center applies to both axes; the other alignments stay at the top of the rectangle.
    return align == GuiStyle::Align::Center ? Vec2(0.5F) : Vec2(align == GuiStyle::Align::UpperRight ? 1 : 0, 0);
}

DrawVertex Convert(const ImDrawVert& vertex) {
    // On a screen 600 high, y = 100 becomes 500. The texture's v is flipped too, 0.25 to 0.75, as
    // sprites count it from the bottom.
    return {{vertex.pos.x, Screen::Size().y - vertex.pos.y, 0},
            {vertex.uv.x, 1 - vertex.uv.y},
            std::bit_cast<Pixel>(vertex.col).ToColor()};
}

void AddCommand(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) {
    const auto corner = [&](unsigned i) {
        return Convert(source.VtxBuffer.Data[command.VtxOffset + source.IdxBuffer.Data[command.IdxOffset + i]]);
    };
    for (unsigned i = 0; i < command.ElemCount; i += 3) {
        list.AddTriangle(static_cast<const Sprite*>(command.TextureId), corner(i), corner(i + 1), corner(i + 2));
    }
}

ImGuiContext* CreateContext() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = kButtonRounding;
    style.WindowPadding = {0, 0};
    style.Colors[ImGuiCol_Button] = ImGui::ColorConvertU32ToFloat4(Pack(kButtonColor));
    return context;
}

}  // namespace

ImmediateGui::ImmediateGui() = default;

ImmediateGui::~ImmediateGui() {
    // The font goes first, while the context whose atlas points at its sheet still exists.
    font_.reset();
    if (context_) ImGui::DestroyContext(context_);
}

void ImmediateGui::Register(GuiComponent& component) {
    components_.Add(component);
}

bool ImmediateGui::Button(GuiRect rect, std::string_view text, const GuiStyle& style) {
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    // The ImGui label is empty, so the button's index in this frame tells it from the others. A
    // click spans frames, so it relies on buttons keeping their order.
    ImGui::PushID(static_cast<int>(buttons_.size()));
    const bool clicked = ImGui::Button("", {rect.width, rect.height});
    ImGui::PopID();
    buttons_.push_back({rect, std::string(text)});

    GuiStyle centred = style;
    centred.align = GuiStyle::Align::Center;
    Label(rect, text, centred);
    return clicked;
}

void ImmediateGui::Label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    font_->Require(text);
    const ImFont* font = ImGui::GetFont();
    const char* end = text.data() + text.size();
    const ImVec2 size = font->CalcTextSizeA(style.fontSize, FLT_MAX, 0, text.data(), end);
    // Centred text 80 wide in a rectangle 200 wide starts (200 - 80) * 0.5 = 60 from its left.
    const Vec2 at = Vec2(rect.x, rect.y) + Vec2(rect.width - size.x, rect.height - size.y) * Anchor(style.align);
    // Bold is the same text drawn again one pixel to the right.
    for (int stroke = 0; stroke < (style.bold ? 2 : 1); ++stroke) {
        const ImVec2 corner(at.x + static_cast<float>(stroke), at.y);
        ImGui::GetWindowDrawList()->AddText(font, style.fontSize, corner, Pack(style.color), text.data(), end);
    }
}

void ImmediateGui::DrawSprite(GuiRect rect, const Sprite& sprite) {
    // The foreground list lies above the window that holds the widgets. ImGui's texture id is not
    // const, but AddCommand casts it back to a const sprite.
    ImGui::GetForegroundDrawList()->AddImage(const_cast<Sprite*>(&sprite), {rect.x, rect.y},
                                             {rect.x + rect.width, rect.y + rect.height});
}

void ImmediateGui::Update(Vec2 pointer, bool held) {
    hasFrame_ = false;
    buttons_.clear();
    components_.ForEach([&](GuiComponent& component) {
        if (!component.IsActiveAndEnabled() || !component.HasStarted()) return;
        // The first component that is ready opens the frame, so without one ImGui is not even set
        // up.
        if (!std::exchange(hasFrame_, true)) BeginFrame(pointer, held);
        Guard(&component.Object(), [&] { component.OnGui(*this); });
    });
    if (!hasFrame_) return;
    ImGui::End();
    ImGui::Render();
}

Rect GuiRect::OnScreen() const {
    // On a screen 600 high, a rectangle at y = 10 and 40 high has its bottom at 550.
    const Vec2 corner(x, Screen::Size().y - y - height);
    return {corner, corner + Vec2(width, height)};
}

bool ImmediateGui::Covers(Vec2 screenPoint) const {
    return std::ranges::any_of(buttons_,
                               [&](const ShownButton& button) { return button.rect.OnScreen().Contains(screenPoint); });
}

std::optional<Vec2> ImmediateGui::PlaceOf(std::string_view text) const {
    // Of buttons with equal text, the one shown first is found.
    const auto button = std::ranges::find(buttons_, text, &ShownButton::text);
    return button == buttons_.end() ? std::nullopt : std::optional(button->rect.OnScreen().Center());
}

void ImmediateGui::Draw(DrawList& list) const {
    if (!hasFrame_) return;
    list.SetTransform(Mat4(1));
    list.SetBlend(DrawBlend::Alpha);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) AddCommand(list, *source, command);
    }
}

// One invisible window covers the screen, and widgets are placed on it by hand.
void ImmediateGui::BeginFrame(Vec2 pointer, bool held) {
    if (!context_) {
        context_ = CreateContext();
        font_ = std::make_unique<GuiFont>();
    }
    // Must precede NewFrame, since it may replace the atlas and the sheet that a frame draws with.
    font_->Refresh();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui wants a time step above zero, so a frame that took no time still reports a tiny one.
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    io.MouseDown[0] = held;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}
