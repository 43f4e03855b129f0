#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

// The open resource packages of the process. A resource's path, with or without the resource root in front, is looked
// up from the highest priority down, and within one priority by descending name. The package that served a path once
// keeps serving it until it is closed or the cache is cleared.
//
// Safe to use from any thread. A null text is an empty one.

/// Makes the registry the fall-back of the engine's file reader.
bool zpk_init();
/// Closes every package and leaves the engine's file reader, as if the process had just started.
void zpk_reset();

/// True also when that name is open at that priority already, whatever its path.
bool zpk_open(const char* name, int priority, const char* packagePath);
void zpk_close(const char* name, int priority);
bool zpk_isopen(const char* name);
void zpk_cache_clear();

/// The whole resource. Nothing, with a log line, when no package has it or it does not read back whole.
std::optional<engine::Bytes> zpk_read(std::string_view path);
/// The same into a new buffer with a NUL after the content, which the caller frees with `delete[]`.
bool zpk_rb(const char* path, unsigned char** buffer, size_t* size);
/// A file by its stored name, up to its first NUL, from the lowest package that has it.
std::string zpk_rt(const char* storedName);
/// These two read nothing.
bool zpk_rsb(const char* path, unsigned char** buffer, size_t* size);
std::string zpk_rst(const char* path);

bool zpk_file_existed(const char* path);
/// The priority of the package that serves the resource; 0 when none does.
int zpk_check_version(const char* path);

bool zpk_file_extract(const char* path, const char* outputPath);
/// Writes each file that the named package lists to `folder` + its stored name, from whichever package serves it.
/// True when every entry was written; a name that would leave the folder is not.
bool zpk_extract(const char* name, const char* folder);

/// Whether the file is a valid package. It need not be open.
bool zpk_test(const char* packagePath);
/// A reserved word of the package's header; -1 for an invalid package or index. It need not be open.
int zpk_get_reserved(const char* packagePath, int index);
