#include "framework/lw/base/config/ConfigRecords.h"

#include "engine/core/Log.h"
#include "framework/lw/base/stream/iBinaryReader.h"

void LWLoginConfig::readConfigBuffer(eng::iBinaryReader* reader) {
    id = reader->ReadUInt();
    name = reader->ReadString();
    for (uint32_t& number : numbers) number = reader->ReadUInt();
    for (std::string& text : texts) text = reader->ReadString();
}

void LWLoginGame::readConfigBuffer(eng::iBinaryReader* reader) {
    id = reader->ReadUInt();
    firstNumber = reader->ReadUInt();
    firstText = reader->ReadString();
    secondNumber = reader->ReadUInt();
    secondText = reader->ReadString();
    thirdNumber = reader->ReadUInt();
}

engine::RefPtr<LWConfigBaseClass> LWConfigBaseRead::GetConfigClass(const std::string& typeName) const {
    if (typeName == "1112" || typeName == "1114" || typeName == "1116") return engine::makeRef<LWLoginGame>();
    return engine::makeRef<LWLoginConfig>();
}

ConfigRecords LWConfigBaseRead::ReadConfigBack(eng::iBinaryReader* reader, const std::string& typeName) const {
    ConfigRecords records;
    for (int32_t left = reader ? reader->ReadInt() : 0; left > 0; --left) {
        const engine::RefPtr<LWConfigBaseClass> record = GetConfigClass(typeName);
        record->readConfigBuffer(reader);
        if (reader->HasOverrun()) {
            engine::log("the configuration of type %s ends %d records early", typeName.c_str(), left);
            break;
        }
        records.try_emplace(record->id, record);
    }
    return records;
}
