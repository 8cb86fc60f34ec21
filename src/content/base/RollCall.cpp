#include "content/base/RollCall.h"

#include "engine/scene/World.h"
#include "engine/ui/UiGroup.h"

namespace {

constexpr float kTurnSeconds = 3;
constexpr float kFadeSeconds = 0.15F;

struct Roll {
    std::vector<Ref<RollCall>> tags;
};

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
    const bool isCalled = tags[turn % tags.size()].Get() == this;
    float& alpha = Get<UiGroup>()->alpha;
    alpha = MoveTowards(alpha, isCalled ? 1.0F : 0.0F, Time::Delta() / kFadeSeconds);
}
