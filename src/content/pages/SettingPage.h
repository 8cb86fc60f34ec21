/*
 * Declares the builder that fills a root with the settings popup.
 */
#pragma once

class SceneObject;

void BuildSettingPage(SceneObject& root);
