/*
 * Hands out numeric ids for paths on disk and reads or writes files by id or by path. Two maps,
 * path to id and id to path, are filled together and lose no entries, so an id keeps its path as
 * long as the object lives. Calls by id look the path up there; the static calls open the file
 * anew each time, so none stays open in between.
 */
#include "framework/lw/base/stream/SimpleFileSystem.h"

#include <algorithm>

#include "engine/io/DiskFile.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace eng {

// A path that has an id gets it back even when its file is gone by now; a new path is tried on
// disk first, and a failure uses up no number.
iFileSystem::FileId SimpleFileSystem::GetFileId(const std::string& path) {
    return ids_.contains(path) || FileExist(path) ? CreateFileId(path) : kNoFile;
}

iFileSystem::FileId SimpleFileSystem::CreateFileId(const std::string& path) {
    const auto [known, isNew] = ids_.try_emplace(path);
    // The new entry holds 0 until this line numbers it, from 101 on; a repeated path keeps its id.
    if (isNew) paths_[known->second = GetNextId()] = path;
    return known->second;
}

iFileSystem::FileId SimpleFileSystem::GetFileIdInternal(const std::string& path) const {
    return ids_.contains(path) ? ids_.at(path) : kNoFile;
}

bool SimpleFileSystem::GetFileName(FileId id, std::string& path) const {
    if (!paths_.contains(id)) return false;
    path = paths_.at(id);
    return true;
}

int64_t SimpleFileSystem::GetFileSize(FileId id) const {
    return paths_.contains(id) ? GetFileSize(paths_.at(id)) : 0;
}

size_t SimpleFileSystem::GetFileData(FileId id, void* buffer, size_t size) const {
    return paths_.contains(id) ? ReadFile(paths_.at(id), buffer, size) : 0;
}

int SimpleFileSystem::SaveFileData(FileId id, const void* data, size_t size) {
    return paths_.contains(id) ? WriteFile(paths_.at(id), data, size) : 0;
}

std::unique_ptr<MemoryStream> SimpleFileSystem::GetFileStream(FileId id) const {
    const auto content = paths_.contains(id) ? engine::readDiskFile(paths_.at(id)) : std::nullopt;
    return content ? std::make_unique<MemoryStream>(*content) : nullptr;
}

bool SimpleFileSystem::SaveFileFromStream(FileId id, iStream* stream) {
    if (!stream || stream->GetSize() <= 0 || !paths_.contains(id)) return false;
    engine::Bytes content(stream->GetSize());
    stream->Seek(0, iStream::SeekBegin);
    // A short read stops before the save, so a partial copy does not replace the file.
    return stream->Read(content.data(), stream->GetSize()) == stream->GetSize() &&
           RandomAccessFile::save(paths_.at(id), content);
}

bool SimpleFileSystem::FileExist(const std::string& path) {
    return GetFileSize(path) >= 0;
}

int64_t SimpleFileSystem::GetFileSize(const std::string& path) {
    const RandomAccessFile file(path, RandomAccessFile::Mode::Read);
    return file ? static_cast<int64_t>(file.size()) : -1;
}

size_t SimpleFileSystem::ReadFile(const std::string& path, void* buffer, size_t size) {
    const RandomAccessFile file(path, RandomAccessFile::Mode::Read);
    // Asking for 100 bytes of a 40-byte file reads 40.
    const auto count = static_cast<size_t>(std::min<uint64_t>(size, file.size()));
    return buffer && file.read(0, {static_cast<uint8_t*>(buffer), count}) ? count : 0;
}

int SimpleFileSystem::WriteFile(const std::string& path, const void* data, size_t size) {
    return (data || size == 0) && RandomAccessFile::save(path, {static_cast<const uint8_t*>(data), size}) ? 1 : 0;
}

}  // namespace eng
