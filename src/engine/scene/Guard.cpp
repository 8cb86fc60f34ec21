/*
 * Does the logging for Guard; the culprit may be null, as for a task without an owner.
 */
#include "engine/scene/Guard.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

void ReportException(const SceneObject* culprit, const std::exception& exception) {
    if (culprit) {
        Log::Error("{}: {}", culprit->Path(), exception.what());
    } else {
        Log::Error("{}", exception.what());
    }
}
