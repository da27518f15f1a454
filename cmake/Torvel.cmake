# Shared build helpers of every area.

# torvel_test(<name> SOURCES ... LIBS ...): one GoogleTest program per area.
# Tests find the built programs through TORVEL_BUILD_DIR and run headless.
function(torvel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}"
    TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# torvel_program(<target>): a program of exefiles/, built into build/exefiles
# so that tests can lay out and start the real executables.
function(torvel_program target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/exefiles)
  install(TARGETS ${target} RUNTIME DESTINATION ${TORVEL_EXEDIR})
  set_property(GLOBAL APPEND PROPERTY TORVEL_PROGRAMS ${target})
endfunction()

# torvel_process_end_test(<test target> <program> <source>): a test that starts the built
# program through the launcher and waits for its end.
function(torvel_process_end_test tests program source)
  target_sources(${tests} PRIVATE ${source} ${CMAKE_SOURCE_DIR}/launcher/tests/LauncherFixture.cpp)
  target_link_libraries(${tests} PRIVATE torvel_launcher)
  target_compile_definitions(${tests} PRIVATE LAUNCHER_STANDIN="$<TARGET_FILE:launcher_standin>")
  add_dependencies(${tests} ${program} launcher_standin)
endfunction()
