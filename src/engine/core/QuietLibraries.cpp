/*
 * Points the stderr descriptor at /dev/null and restores it from a duplicate; if duplicating
 * fails, neither constructor nor destructor touches it.
 */
#include "engine/core/QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

QuietLibraries::QuietLibraries() : standardError_(dup(STDERR_FILENO)) {
    if (standardError_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (standardError_ < 0) return;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}
