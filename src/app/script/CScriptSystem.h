#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/script/CScriptEnvironment.h"

class IScriptSystem : public virtual engine::Trackable {
public:
    /// The system owns it.
    virtual IScriptEnvironment* newEnvironment(const char* name, const char* luaFilePath) = 0;
    virtual void destroyEnvironment(IScriptEnvironment* environment) = 0;
    virtual void Initial(void* unused) = 0;
    /// Destroys every environment.
    virtual void Release() = 0;
    virtual void Tick() = 0;
    virtual bool getIsEnableLuaCrash() const = 0;
};

/// Keeps the named environments of the main Lua state, and knows which one is active. GL thread only.
class CScriptSystem : public IScriptSystem {
public:
    /// The one created last; null once that is gone.
    static CScriptSystem* current() { return current_; }

    CScriptSystem() { current_ = this; }
    ~CScriptSystem() override;

    IScriptEnvironment* newEnvironment(const char* name, const char* luaFilePath) override;
    void destroyEnvironment(IScriptEnvironment* environment) override;
    void Initial(void*) override { isLuaCrashEnabled_ = true; }
    void Release() override { environments_.clear(); }
    void Tick() override {}
    bool getIsEnableLuaCrash() const override { return isLuaCrashEnabled_; }

    void setActiveEnvironment(const std::string& name) { activeName_ = name; }
    const std::string& getActiveEnvironment() const { return activeName_; }

private:
    static inline CScriptSystem* current_ = nullptr;

    std::vector<std::unique_ptr<IScriptEnvironment>> environments_;
    std::string activeName_;
    bool isLuaCrashEnabled_ = false;
};

/// The base of a binding to a script language.
class CScriptModule {
public:
    virtual ~CScriptModule() = default;

    const std::string& getIdentifierString() const { return identifier_; }
    virtual void executeScriptFile(const std::string& path) = 0;
    virtual int executeScriptGlobal(const std::string& functionName) = 0;
    virtual void executeString(const std::string& source) = 0;
    virtual void createBindings() {}
    virtual void destroyBindings() {}

protected:
    std::string identifier_ = "Unknown scripting module (vendor did not set the ID string!)";
};
