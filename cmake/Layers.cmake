# One library from every source in the folder `name`. It links only to the layers below it.
function(korvane_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${name}/*.cpp" "${name}/*.h")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()

# The tests of one layer, labelled with its name. They link the whole layer and nothing above it,
# so a call upward fails to link.
function(korvane_add_tests layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${layer}/*.cpp")
    add_executable(${layer}Tests ${sources})
    target_link_libraries(${layer}Tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>" TestSupport
                                                GTest::gmock_main)
    set_property(TARGET ${layer}Tests PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${layer}")
    gtest_discover_tests(${layer}Tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${layer} TIMEOUT 120)
endfunction()
