#pragma once

/// Marks a plain function that the shared library offers to other native code, under its unmangled name. The JNI
/// entries aside, nothing else is visible outside the library.
#define LW_EXPORT extern "C" [[gnu::visibility("default")]]
