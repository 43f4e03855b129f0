# The packages behind these are listed in tools/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET zlib minizip)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET tinyxml2 libplist-2.0)
pkg_check_modules(GTEST REQUIRED IMPORTED_TARGET gtest gmock)
pkg_check_modules(TLS REQUIRED IMPORTED_TARGET libssl libcrypto)
find_library(GIF_LIBRARY gif REQUIRED)

find_file(LW_SAMPLE_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The JDK of the building machine compiles the shell for every processor, and its JNI headers are portable.
file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*/bin)
find_program(LW_JAVAC javac HINTS ${jdk_candidates} ENV JAVA_HOME PATH_SUFFIXES bin REQUIRED)
file(REAL_PATH ${LW_JAVAC} javac_path)
get_filename_component(LW_JDK ${javac_path}/../.. ABSOLUTE)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${LW_JDK}/include ${LW_JDK}/include/linux)
