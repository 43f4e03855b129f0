# The runtime that the launcher and the tests start; a toolchain file may have named another processor's.
if(NOT LW_JRE)
    set(LW_JRE ${LW_JDK})
endif()

# A sanitizer cannot share a process with the Java VM, so those builds run the client without one.
if(LW_SANITIZERS)
    set(LW_WITH_JAVA 0)
else()
    set(LW_WITH_JAVA 1)
endif()

# Compiles the Java sources below `folder` into <target>.jar in the build folder.
function(add_java_archive target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${target}.classes)
    set(archive ${PROJECT_BINARY_DIR}/${target}.jar)
    add_custom_command(OUTPUT ${archive} DEPENDS ${sources} VERBATIM
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${LW_JAVAC} --release 17 -encoding UTF-8 -Xlint:all -Werror -d ${classes} ${sources}
        COMMAND ${LW_JDK}/bin/jar --create --file ${archive} -C ${classes} .)
    add_custom_target(${target} DEPENDS ${archive})
endfunction()
