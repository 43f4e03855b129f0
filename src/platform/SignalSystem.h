#pragma once

#include "engine/script/ScriptHandler.h"

/// Lets a script have the last word when the process gets a fatal signal.
class SignalSystem : public virtual engine::Trackable {
public:
    static SignalSystem* sharedSystem();

    /// The handler receives one text, on the thread that faulted.
    void init(engine::ScriptHandler handler);
    void onSignal(const char* text) const { handler_(text); }

    /// Catches the fatal signals from now on; later calls change nothing. A caught signal goes to the script, then to
    /// whoever handled it before, and the shell is asked to exit. A real fault, or a signal whose previous action was
    /// the default, then ends the process as that signal would have.
    static void InitCrashReport();

    /// Hands a text to the shell's own failure report.
    static void postException(const char* text);

private:
    engine::ScriptHandler handler_;
};
