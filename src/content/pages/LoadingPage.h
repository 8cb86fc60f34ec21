/*
 * Declares the builder that adds backdrop, logo and progress bar to a root.
 */
#pragma once

class SceneObject;

void BuildLoadingPage(SceneObject& root);
