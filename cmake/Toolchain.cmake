set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Records are built with designated initializers that leave the defaults out.
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
                    -Wno-missing-field-initializers -Werror)
# GCC 12 sees overlapping copies in plain std::string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

if(KORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${KORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVANE_SANITIZERS})
endif()

find_program(KORVANE_CCACHE ccache)
if(KORVANE_CCACHE)
    # With relative paths, every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${KORVANE_CCACHE}")
endif()

find_program(KORVANE_MOLD mold)
if(KORVANE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Debian's hardening flags, as its own packages are built with them, in the optimized builds that the package
# comes from: the fortified library calls need optimization, and the checked builds have their own checks.
find_program(KORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(KORVANE_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                    "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" "${KORVANE_DPKG_BUILDFLAGS}" --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo>:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
    add_link_options("$<$<CONFIG:Release,RelWithDebInfo>:${hardening_LDFLAGS}>")
endif()
