#pragma once

#include <string>

// What the launch brings from the application package into the writable root.

/// Brings the working "lw_base.zpk" up to date, from the application package or a downloaded update, and opens it.
/// It is only ever replaced by renaming a complete package, so the process may be killed at any moment.
void openBasePackage();

/// Copies a file out once; the user default of its name remembers that. A failure is logged, and tried again the next
/// time.
void extractFile(const std::string& name);
