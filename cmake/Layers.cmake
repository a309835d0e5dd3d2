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
                                                $<IF:$<BOOL:${tests_QT}>,QtTestSupport,GTest::gmock_main>)
    set_property(TARGET ${layer}Tests PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layer}")
    gtest_discover_tests(${layer}Tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${layer} TIMEOUT 120)
endfunction()
