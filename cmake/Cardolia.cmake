# cardolia_library(<name> [DEPS <targets>...] [EXTERNAL <link items>...])
# Builds every .cpp of the calling folder (not sub-folders) into the static library cardolia_<name>.
function(cardolia_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(cardolia_${name} STATIC ${sources})
  target_include_directories(cardolia_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(cardolia_${name} PUBLIC cardolia_${dep})
  endforeach()
  if(ARG_EXTERNAL)
    target_link_libraries(cardolia_${name} PUBLIC ${ARG_EXTERNAL})
  endif()
endfunction()

# cardolia_test(<name> DEPS <subsystems>... [EXTERNAL ...])
# One GoogleTest executable from every .cpp of the calling folder.
function(cardolia_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  if(CARDOLIA_UNITY_TESTS)
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(test_${name} PRIVATE cardolia_${dep})
  endforeach()
  target_link_libraries(test_${name} PRIVATE ${ARG_EXTERNAL} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    CARDOLIA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" CARDOLIA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Parameter values stay out of the names: some print as addresses, which would give a test a
  # new name in every build and lose its time history.
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 1200)
  # Read after the discovered tests: the longest start first on a run without a time history.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_SOURCE_DIR}/tests/TestCosts.cmake)
endfunction()
