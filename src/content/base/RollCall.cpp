/*
 * Lets the enabled name tags take turns at being visible: they share one list, and the clock picks
 * which entry is called.
 */
#include "content/base/RollCall.h"

#include "engine/scene/World.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/shell/View_MainPage.h"
#include "vantor/pages/UIManager.h"

namespace {

constexpr float kTurnSeconds = 3;
constexpr float kFadeSeconds = 0.15F;

struct Roll {
    std::vector<Ref<RollCall>> tags;
};

/// A closer camera, as on the construction page, would put a tag among the page's buttons.
bool IsBaseInView() {
    const auto page = Vantor::UIManager::GetPage<View_MainPage>();
    return page && page->Object().IsActiveInHierarchy();
}

}  // namespace

void RollCall::OnEnable() {
    Service<Roll>().tags.emplace_back(this);
}

void RollCall::OnDisable() {
    std::erase(Service<Roll>().tags, Ref(this));
}

void RollCall::OnUpdate() {
    const auto& tags = Service<Roll>().tags;
    const auto turn = static_cast<std::size_t>(Time::Now() / kTurnSeconds);
    // This tag is in the list while it is enabled, so the size isn't zero. With three tags, second
    // 7 gives turn 2, the third tag.
    const bool isCalled = tags[turn % tags.size()].Get() == this && IsBaseInView();
    float& alpha = Get<UiGroup>()->alpha;
    alpha = MoveTowards(alpha, isCalled ? 1.0F : 0.0F, Time::Delta() / kFadeSeconds);
}
