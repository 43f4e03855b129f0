#pragma once

/// Marks a function that the shared library exports under its plain, unmangled name.
#define LW_EXPORT extern "C" __attribute__((visibility("default")))
