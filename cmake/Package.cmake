# The Debian package: `cpack` in a configured build folder makes korvane_VERSION_ARCH.deb from what
# `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR Korvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reclaim disk space without surprises")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Korvane scans caches, explains each candidate, moves only what was chosen to\n"
    "the Trash after checking it again, restores it, and keeps a hash-linked audit\n"
    "log. It also finds large files, downloads, duplicates and installers in the\n"
    "home folders, and shows the machine's load.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY korvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(KORVANE_PACKAGE_MAINTAINER "Korvane maintainers <maintainers@korvane.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps. Neither it nor the linker sees what the program loads by name:
# the QML modules it imports, the fonts it asks for, the hashing library, and xdg-open, through which Qt
# opens folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, libssl3, fonts-inter, fonts-noto-cjk, fonts-dejavu-core, fonts-noto-color-emoji, fonts-noto-ui-core, xdg-utils, qt6-translations-l10n")
# The program reads Qt Quick's private structures, which only the Qt Quick that it was built against lays out
# alike. Debian names that build with an ABI package, which dpkg-shlibdeps adds for Qt's base libraries but not
# for Qt Quick's, whose private members the program reaches through the headers alone.
get_target_property(qml_library Qt6::Qml LOCATION)
execute_process(COMMAND dpkg-query -S "${qml_library}" OUTPUT_VARIABLE qml_owner ERROR_QUIET
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE ":.*" "" qml_owner "${qml_owner}")
set(qml_provides "")
if(qml_owner)
    execute_process(COMMAND dpkg-query -W "-f=\${Provides}" "${qml_owner}" OUTPUT_VARIABLE qml_provides
                    ERROR_QUIET)
endif()
if(qml_provides MATCHES "qt6-declarative-abi \\(= [^)]+\\)")
    set(qml_abi "${CMAKE_MATCH_0}")
else()
    # Not a Debian-packaged Qt: Debian's ABI version is the Qt version.
    set(qml_abi "qt6-declarative-abi (= ${Qt6Qml_VERSION})")
endif()
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${qml_abi}")
# Without it, a Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# What Debian keeps beside every program: its copyright, its changelog and its manual page, compressed as
# Debian compresses them. The changelog's newest entry and the software centre's newest release name the
# version that is built.
set(package_files "${PROJECT_SOURCE_DIR}/resources/package")
set(package_build "${PROJECT_BINARY_DIR}/package-files")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${package_files}/changelog"
             "${package_files}/korvane.1" "${PROJECT_SOURCE_DIR}/resources/${KORVANE_APP_ID}.metainfo.xml")
file(STRINGS "${package_files}/changelog" newest LIMIT_COUNT 1)
file(STRINGS "${PROJECT_SOURCE_DIR}/resources/${KORVANE_APP_ID}.metainfo.xml" newest_release
     REGEX "<release " LIMIT_COUNT 1)
if(NOT newest MATCHES "^korvane \\(${PROJECT_VERSION}\\) " OR
   NOT newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "The changelog's newest entry and the metainfo's newest release must be version "
                        "${PROJECT_VERSION}")
endif()
configure_file("${package_files}/korvane.1" "${package_build}/korvane.1" @ONLY)
foreach(source "${package_files}/changelog" "${package_build}/korvane.1")
    get_filename_component(name "${source}" NAME)
    execute_process(COMMAND gzip -9n -c "${source}" OUTPUT_FILE "${package_build}/${name}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES "${package_files}/copyright" "${package_build}/changelog.gz" DESTINATION share/doc/korvane)
install(FILES "${package_build}/korvane.1.gz" DESTINATION share/man/man1)
include(CPack)
