set(LW_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
option(LW_BENCHMARKS "Offer the benchmark programs" OFF)
option(LW_UNITY "Compile each folder as one file, which makes a first build much shorter" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-psabi -Werror)
# Routes and walk timings must come out the same on every processor, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_FILE_OFFSET_BITS=64)

if(LW_SANITIZERS)
    add_compile_options(-fsanitize=${LW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LW_SANITIZERS})
endif()

if(LW_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-subobject-linkage) # it takes an included source file for a header
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing these once, not once for each file, is most of the difference between a short build and a long one.
set(LW_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
    <mutex> <optional> <span> <string> <string_view> <thread> <unordered_map> <variant> <vector>)

# With LW_UNITY, the files of a folder share one anonymous namespace. Generated sources stay apart.
function(unite_folders target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LW_UNITY} UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} is_generated)
        if(NOT is_generated)
            cmake_path(RELATIVE_PATH source)
            cmake_path(GET source PARENT_PATH folder)
            string(MAKE_C_IDENTIFIER ${folder} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
endfunction()
