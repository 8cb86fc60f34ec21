/*
 * Records where the object has been and hands the marks to the ribbon.
 */
#include "engine/render/TrailRenderer.h"

void TrailRenderer::OnLateUpdate() {
    for (Mark& mark : marks_) mark.age += Time::Delta();
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > duration; });
    const Vec3 position = Object().Position();
    // At rest no marks are added, so the trail shortens as the old ones expire.
    if (marks_.empty() || marks_.back().position != position) marks_.push_back({position, 0});
}

void TrailRenderer::Trace() {
    // Newest first, so that the strip starts at the object.
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
        AddPoint(mark->position, InverseLerp(0, duration, mark->age));
    }
}
