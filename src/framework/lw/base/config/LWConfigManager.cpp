#include "framework/lw/base/config/LWConfigManager.h"

#include "engine/io/FileUtils.h"

std::shared_ptr<eng::MemoryStream> LWConfigReader::ReadConfigBinary(const std::string& path) {
    const std::optional<engine::Bytes> content = engine::FileUtils::shared().read(path);
    current_ = content ? std::make_shared<eng::MemoryStream>(*content) : nullptr;
    return current_;
}

void LWConfigReader::ClearStream() {
    if (current_ && current_->IsOpen()) current_->Close();
    current_.reset();
}

eng::BinaryReader* LWConfigManager::LoginConfigReader(const std::string& path) {
    const std::shared_ptr<eng::MemoryStream> stream = LWConfigReader::shareConfigReader()->ReadConfigBinary(path);
    if (!stream) return nullptr;
    const auto reader = engine::makeRef<eng::BinaryReader>();
    reader->SetMemoryMappingEnabled(true);
    reader->SetStream(stream.get(), false);
    reader->Open();
    files_.push_back({stream, reader});
    return reader;
}

void LWConfigManager::releaseReaders() {
    files_.clear();
    LWConfigReader::shareConfigReader()->ClearStream();
}
