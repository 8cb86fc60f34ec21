#pragma once

class AssetCatalogue;

/// Registers the finished pages and widgets that no scene shows yet. No label loads them ahead.
///
/// Each goes by its class: a page at `UIPaths::GetUIPagePath("View_ComicPage")`, a widget at
/// `UIPaths::GetUIPagePath("UI_SoldierButton")`, a panel at its bare name. Pages and widgets start hidden.
/// Instantiate a page under a scene's canvas while the scene is built, so that `UIManager` finds it.
void RegisterReserve(AssetCatalogue& catalogue);
