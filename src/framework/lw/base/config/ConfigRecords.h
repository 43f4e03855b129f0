#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "framework/lw/base/util/Singleton.h"

namespace eng {
class iBinaryReader;
}

/// One record of a configuration table. The fields of each kind stand in the order of the file.
struct LWConfigBaseClass : engine::Object {
    virtual void readConfigBuffer(eng::iBinaryReader* /*reader*/) {}

    uint32_t id = 0;
};

struct LWLoginConfig : LWConfigBaseClass {
    void readConfigBuffer(eng::iBinaryReader* reader) override;

    std::string name;
    std::array<uint32_t, 4> numbers = {};
    std::array<std::string, 2> texts;
};

struct LWLoginGame : LWConfigBaseClass {
    void readConfigBuffer(eng::iBinaryReader* reader) override;

    uint32_t firstNumber = 0;
    std::string firstText;
    uint32_t secondNumber = 0;
    std::string secondText;
    uint32_t thirdNumber = 0;
};

/// By id.
using ConfigRecords = std::map<uint32_t, engine::RefPtr<LWConfigBaseClass>>;

/// Reads whole tables of typed records.
class LWConfigBaseRead : public Singleton<LWConfigBaseRead> {
public:
    static LWConfigBaseRead* shareConfigBaseRead() { return getInstancePtr(); }

    /// A new record of that type's class; an unknown type's is `LWLoginConfig`.
    engine::RefPtr<LWConfigBaseClass> GetConfigClass(const std::string& typeName) const;
    /// Reads a count and that many records. Of two with one id the first stays. A file that ends early is logged, and
    /// gives its complete records.
    ConfigRecords ReadConfigBack(eng::iBinaryReader* reader, const std::string& typeName) const;
};
