/*
 * Finds the pages below the manager's object and registers them by their exact type, then shows,
 * hides and looks them up through that registry. The registry is a service apart from the
 * component, and Initialise refills it when a manager is created. Initialise prepares the canvas
 * and caches each page's components, while the pages' own Initialise runs only through
 * InitialisePages.
 */
#include "vantor/pages/UIManager.h"

#include <typeindex>

#include "engine/ui/Canvas.h"
#include "vantor/pages/UIPaths.h"
#include "vantor/tools/CanvasTools.h"

namespace Vantor::inline Common {

namespace {

/// Each scene's manager replaces what the last one registered.
struct PageRegistry {
    std::vector<Ref<UI_Page>> pages;
    std::unordered_map<std::type_index, Ref<UI_Page>> pagesLink;
    Ref<Canvas> mainCanvas;
    Ref<UiRaycaster> s_raycaster;
    // Initialise leaves both callbacks as they are, so they carry over from one manager to the
    // next.
    UIManager::PageCallback opened;
    UIManager::PageCallback closed;
};

PageRegistry& Registry() {
    return Service<PageRegistry>();
}

}  // namespace

void UIManager::OnCreate() {
    SingletonComponent::OnCreate();
    Initialise();
}

void UIManager::OnUpdate() {
    Canvas& canvas = *Get<Canvas>();
    // Adapts the canvas again only when the screen calls for another match value than the one in
    // use.
    if (canvas.scaling.match != Tools::MatchForScreen()) Tools::AdaptScreen(canvas);
}

void UIManager::Initialise() {
    PageRegistry& registry = Registry();
    registry.mainCanvas = Get<Canvas>();
    registry.s_raycaster = Get<UiRaycaster>();
    Tools::AdaptScreen(*registry.mainCanvas);

    // Inactive pages are included, since a page may be switched off until it is first shown.
    registry.pages = Object().GetAllInChildren<UI_Page>(Search::IncludeInactive);
    registry.pagesLink.clear();
    for (const Ref<UI_Page> entry : registry.pages) {
        UI_Page& page = *entry;
        page.CacheComponents();
        // `typeid` on the reference gives the page's most derived type, so looking up a base class
        // does not find it. When two pages share a type, emplace keeps the first and the second is
        // only logged.
        const bool isNew = registry.pagesLink.emplace(typeid(page), page).second;
        if (!isNew) Log::Error("[UIManager] {} is a second {}", page.Object().Path(), TypeName(typeid(page)));
    }
}

// Searches the hierarchy anew instead of reading the registry, so pages added since Initialise are
// included.
void UIManager::InitialisePages() {
    for (const auto page : Instance().Object().GetAllInChildren<UI_Page>(Search::IncludeInactive)) page->Initialise();
}

Ref<UI_Page> UIManager::Find(const std::type_info& type) {
    const auto& pagesLink = Registry().pagesLink;
    const auto found = pagesLink.find(type);
    return found == pagesLink.end() ? nullptr : found->second;
}

Ref<UI_Page> UIManager::FindOrWarn(const std::type_info& type) {
    const Ref<UI_Page> page = Find(type);
    if (!page) Log::Warning("[UIManager] 页面 {} 未找到，请确保页面已注册", TypeName(type));
    return page;
}

void UIManager::Show(const std::type_info& type) {
    // An unregistered page gives a warning and nothing else happens.
    if (const auto page = FindOrWarn(type)) {
        page->ShowPage();
        page->PlayShowAnimation();
    }
}

void UIManager::Hide(const std::type_info& type) {
    if (const auto page = FindOrWarn(type)) {
        page->HidePage();
        page->PlayHideAnimation();
    }
}

Ref<Canvas> UIManager::MainCanvas() {
    return Registry().mainCanvas;
}

Ref<UiRaycaster> UIManager::MainRaycaster() {
    return Registry().s_raycaster;
}

UIManager::PageCallback& UIManager::OnPageOpenedEvent() {
    return Registry().opened;
}

UIManager::PageCallback& UIManager::OnPageClosedEvent() {
    return Registry().closed;
}

std::optional<std::string> UIManager::GetDefaultUIPath(const std::type_info& type) {
    const std::string name = TypeName(type);
    // This popup has a fixed path and skips the check against kPagePaths below.
    if (name == "UI_CardCatalogPopup") return UIPaths::kCardCatalogPopup;
    std::string path = UIPaths::GetUIPagePath(name);
    // A path built from the type's name counts only if it is listed; otherwise the caller gets
    // nullopt.
    if (std::ranges::count(UIPaths::kPagePaths, path) == 0) return std::nullopt;
    return path;
}

}  // namespace Vantor::inline Common
