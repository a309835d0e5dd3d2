# One library from every source in `folder`, named after it without the slashes. It links only to the layers
# below it.
function(korvane_add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "QT" "" "PUBLIC;PRIVATE")
    string(REPLACE "/" "" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    if(layer_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # moc runs again when a file of the configuration changes, but not when the glob finds a new header.
        set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}Sources.cmake")
        file(CONFIGURE OUTPUT "${listing}" CONTENT "# ${sources}\n")
        include("${listing}")
        target_link_libraries(${name} PUBLIC Qt6::Core)
    endif()
endfunction()

# The tests of one layer, labelled with its name. They link the whole layer and nothing above it,
# so a call upward fails to link. With QT they run inside an application object.
function(korvane_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 tests "QT" "" "")
    string(REPLACE "/" "" layer ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_executable(${layer}Tests ${sources})
    target_link_libraries(${layer}Tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>" TestSupport
                                                $<IF:$<BOOL:${tests_QT}>,QtTestSupport,PlainTestSupport>)
    set_property(TARGET ${layer}Tests PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layer}")
    gtest_discover_tests(${layer}Tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${layer} TIMEOUT 120)
endfunction()

# A layer that is also a QML module: its QML files beside its C++ ones, under the import name `uri`.
function(korvane_add_qml_layer folder uri)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "PUBLIC;PRIVATE;RESOURCES")
    korvane_add_layer(${folder} QT PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    string(REPLACE "/" "" name ${folder})
    # The type registration includes each header by its bare name.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${folder}/*.h")
    set(header_folders)
    foreach(header IN LISTS headers)
        get_filename_component(header_folder "${header}" DIRECTORY)
        list(APPEND header_folders "${header_folder}")
    endforeach()
    list(REMOVE_DUPLICATES header_folders)
    target_include_directories(${name} PRIVATE ${header_folders})
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/*.qml")
    set(relative_qml)
    foreach(file IN LISTS qml_files)
        # Flat inside the module, so that every file sees the module's other types: names are unique.
        get_filename_component(path "${file}" NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${path})
        list(APPEND relative_qml ${file})
    endforeach()
    string(REPLACE "." "/" module_path ${uri})
    qt_add_qml_module(${name}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        QML_FILES ${relative_qml}
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
)
endfunction()
