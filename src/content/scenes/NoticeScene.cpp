#include "content/scenes/NoticeScene.h"

#include "content/widgets/Kit.h"
#include "engine/core/Excerpt.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr const char* kName = "Notice";

/// As much as the panel holds at its smallest text, in bytes. A message names the file, row and column first, so its
/// start is what the player needs; laying out megabytes would take minutes.
constexpr std::size_t kMostMessageBytes = 600;

std::string Bounded(std::string_view message) {
    const std::string_view start = CutToLength(message, kMostMessageBytes);
    return start.size() == message.size() ? std::string(message) : std::string(start) + "…";
}

Button& BuildNotice(SceneObject& scene, std::string_view title, std::string_view message) {
    SceneObject& canvas = PageCanvas(scene);
    Sheet(canvas, "Backdrop", kFullBleed, Theme::kPage);
    const PopupParts popup = PopupFrame(Node(canvas, "Notice", Fill()), title, {940, 860});
    popup.close.Object().SetActive(false);

    TextStyle style = Theme::Wrapped(44);
    style.minSize = Theme::kSmallestText;
    style.tags = false;
    Label(popup.body, "Message", Bounded(message), Fill({20, 10, 20, 180}), style);
    return TextButton(popup.body, "OK", "OK", At(Align::kBottom, {}, {420, 150}), Theme::kGo);
}

}  // namespace

void LoadNoticeScene(std::string title, std::string message, std::function<void()> onRead) {
    Scenes::Register({kName, [=](SceneObject& scene) {
                          Button& ok = BuildNotice(scene, title, message);
                          ok.onClick.Add(&ok, onRead);
                      }});
    Scenes::Load(kName);
}
