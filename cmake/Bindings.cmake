# The generator runs on the build machine, also in a cross build.
find_program(TOLUA_PROGRAM tolua++5.1 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(LW_BINDING_HOOKS ${PROJECT_SOURCE_DIR}/tools/binding-hooks.lua)

# Appends to the list `sources_variable` one generated source for each .pkg file in `folder`, and one that defines
# `void bindings::open<group>(engine::LuaStack&)`, which opens them all.
function(generate_bindings sources_variable group folder)
    set(output_folder ${PROJECT_BINARY_DIR}/bindings/${group})
    set(sources ${output_folder}.cpp)
    set(declarations "")
    set(calls "")
    file(MAKE_DIRECTORY ${output_folder})
    file(GLOB packages CONFIGURE_DEPENDS ${folder}/*.pkg)
    foreach(package ${packages})
        get_filename_component(name ${package} NAME_WE)
        string(MAKE_C_IDENTIFIER k${group}_${name} symbol)
        add_custom_command(
            OUTPUT ${output_folder}/${name}.cpp
            COMMAND ${TOLUA_PROGRAM} -L ${LW_BINDING_HOOKS} -n ${symbol} -o ${output_folder}/${name}.cpp ${package}
            DEPENDS ${package} ${LW_BINDING_HOOKS}
            COMMENT "Generating the bindings of ${group}/${name}.pkg"
            VERBATIM)
        list(APPEND sources ${output_folder}/${name}.cpp)
        string(APPEND declarations "extern const engine::script::Package ${symbol};\n")
        string(APPEND calls "    stack.open(${symbol});\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output_folder}.cpp CONTENT [=[
// Generated. Do not edit.
#include "engine/script/LuaStack.h"

namespace bindings {
${declarations}
void open${group}([[maybe_unused]] engine::LuaStack& stack) {
${calls}}
}  // namespace bindings
]=])
    set(${sources_variable} ${${sources_variable}} ${sources} PARENT_SCOPE)
endfunction()
