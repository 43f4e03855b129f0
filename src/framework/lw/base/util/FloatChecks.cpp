/*
 * Classifies floats for C callers by passing them to the standard library checks.
 */
#include "framework/lw/base/util/FloatChecks.h"

#include <cmath>

bool cc_isinf(float value) {
    return std::isinf(value);
}

bool cc_isnan(float value) {
    return std::isnan(value);
}

bool cc_isinvalidf(float value) {
    return !std::isfinite(value);
}
