#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/lw/base/config/ConfigRecords.h"
#include "framework/lw/base/stream/BinaryReader.h"
#include "framework/lw/base/stream/MemoryStream.h"
#include "framework/lw/base/util/Singleton.h"

/// Reads configuration files into memory. GL thread only.
class LWConfigReader : public Singleton<LWConfigReader> {
public:
    static LWConfigReader* shareConfigReader() { return getInstancePtr(); }

    /// An open stream over the whole file, which becomes the current one; null when the file cannot be read.
    std::shared_ptr<eng::MemoryStream> ReadConfigBinary(const std::string& path);
    /// Closes the current stream and forgets it.
    void ClearStream();

private:
    std::shared_ptr<eng::MemoryStream> current_;
};

/// Opens configuration files for the scripts, which read them field by field. GL thread only.
class LWConfigManager : public Singleton<LWConfigManager>, public virtual engine::Trackable {
public:
    static LWConfigManager* shareConfigManager() { return getInstancePtr(); }

    /// At the file's first byte, and valid until `releaseReaders`; null when the file cannot be read.
    eng::BinaryReader* LoginConfigReader(const std::string& path);
    void releaseReaders();

    /// Empty, or null, for what is not known.
    ConfigRecords GetLoginConfigMap(const std::string& name) { return tables_[name]; }
    LWConfigBaseClass* GetLoginConfigData(const std::string& name, uint32_t id) { return tables_[name][id]; }

private:
    struct OpenFile {
        std::shared_ptr<eng::MemoryStream> stream;
        engine::RefPtr<eng::BinaryReader> reader;
    };

    std::vector<OpenFile> files_;
    std::map<std::string, ConfigRecords> tables_;
};
