-- Runs in the Lua state of each worker channel, before its first command.

-- Calls a global function of the main state with one text.
function answer(functionName, text)
    MainThread:sharedManager():pushCommand(string.format("%s(%q)", functionName, text))
end
