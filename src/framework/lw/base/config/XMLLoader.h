#pragma once

#include "framework/lw/base/util/Singleton.h"

namespace tinyxml2 {
class XMLElement;
}

class IXmlStreamCallback {
public:
    virtual ~IXmlStreamCallback() = default;
    /// The document lives during this call only. The root is null when the file is missing or no XML.
    virtual void onXmlLoaded(tinyxml2::XMLElement* root, const char* path) = 0;
};

class XMLLoader : public Singleton<XMLLoader> {
public:
    /// False, with no call back, only when there is no path or no callback.
    bool loadXml(const char* path, IXmlStreamCallback* callback);
};
