/*
 * Lets one mediator per class set up a view, using a shared set of class types as the register.
 */
#include "vantor/panels/UIMediatorBase.h"

#include <unordered_set>

#include "engine/scene/World.h"

namespace Vantor::UI {

namespace {

struct LiveMediators {
    std::unordered_set<std::type_index> dic;
};

}  // namespace

void UIMediatorBase::init(std::any viewData) {
    _viewData = std::move(viewData);
    // `typeid(*this)` yields the subclass, so each subclass has a slot of its own. The data is
    // kept even when the slot is taken.
    if (checkHasView(typeid(*this))) checkViewObj();
}

void UIMediatorBase::dispose() {
    if (viewObj) viewObj->Destroy();
    Service<LiveMediators>().dic.erase(typeid(*this));
}

bool UIMediatorBase::checkHasView(std::type_index type) {
    // `insert` reports true just when the type was not yet in the set, so checking and claiming
    // are one step.
    return Service<LiveMediators>().dic.insert(type).second;
}

void UIMediatorBase::checkViewObj() {
    const auto attributes = Attributes();
    _viewName = attributes.empty() ? "" : attributes.back().viewName;
    loadRes([this] { createViewObj(); });
}

}  // namespace Vantor::UI
