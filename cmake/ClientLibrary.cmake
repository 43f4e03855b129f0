# liblwclient.so. It takes the floors' object files, not their archives: nothing inside refers to the entries.
add_library(client_library SHARED)
foreach(floor engine platform framework toolkit world app)
    target_sources(client_library PRIVATE $<TARGET_OBJECTS:lw_${floor}>)
endforeach()
target_link_libraries(client_library PRIVATE lw_app)
set_target_properties(client_library PROPERTIES OUTPUT_NAME lwclient)

function(limit_exports target)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Exports.map)
    target_link_options(${target} PRIVATE LINKER:--version-script=${script},--exclude-libs=ALL,--no-undefined)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
limit_exports(client_library)
