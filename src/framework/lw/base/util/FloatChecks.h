#pragma once

#include "framework/lw/base/util/Export.h"

LW_EXPORT bool cc_isinf(float value);
LW_EXPORT bool cc_isnan(float value);
/// Infinite or not a number.
LW_EXPORT bool cc_isinvalidf(float value);
