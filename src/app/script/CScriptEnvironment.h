#pragma once

#include <optional>
#include <string>

#include "engine/script/ScriptHandler.h"

/// A name under which scripts run in the main Lua state: while they do, it is the script system's active one.
/// Afterwards the name before it is active again, unless that was empty.
class IScriptEnvironment {
public:
    virtual ~IScriptEnvironment() = default;

    /// Without its folder and extension.
    virtual const std::string& getLuaFileName() const = 0;
    /// Ends with "_Env".
    virtual const std::string& getName() const = 0;
    /// These three give Lua's status. Files come from the resource packages, and leave the active name alone.
    virtual int doFile(const std::string& path) = 0;
    /// The arguments are Lua source, or null for none.
    virtual int doFunction(const std::string& function, const char* arguments) = 0;
    virtual int doString(const std::string& source) = 0;
    virtual void doScriptHandler(const engine::ScriptHandler& handler, const std::string& text) = 0;
    virtual void enterEnvironment() = 0;
    virtual void leaveEnvironment() = 0;
    /// Has the current script system delete it.
    virtual void destroy() = 0;
};

class CScriptEnvironment : public IScriptEnvironment {
public:
    CScriptEnvironment(const char* name, const char* luaFilePath);

    static std::string getFileBaseName(std::string_view path);

    const std::string& getLuaFileName() const override { return luaFileName_; }
    const std::string& getName() const override { return name_; }
    int doFile(const std::string& path) override;
    int doFunction(const std::string& function, const char* arguments) override;
    int doString(const std::string& source) override;
    void doScriptHandler(const engine::ScriptHandler& handler, const std::string& text) override;
    void enterEnvironment() override;
    void leaveEnvironment() override;
    void destroy() override;

private:
    std::string name_;
    std::string luaFileName_;
    std::optional<std::string> nameBeforeEntering_;
};
