# Shared build helpers of every area.

# torvel_test(<name> SOURCES ... LIBS ...): one GoogleTest program per area.
# Tests find the built programs through TORVEL_BUILD_DIR and run headless. Test suites whose
# name ends in "UnterX" need a real X server: they are left out here and run through
# torvel_xvfb_test.
function(torvel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORVEL_BUILD_DIR="${CMAKE_BINARY_DIR}"
    TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # A deferred call reads its arguments when it runs: the name goes in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL torvel_check_control_lookups [[${name}]])")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-*UnterX.*"
    PROPERTIES LABELS ${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# The targets a target links, directly or through the libraries it links.
function(torvel_linked_targets target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(libraries ${current} ${property})
      if(libraries)
        list(APPEND todo ${libraries})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Run when every target is known: a test program that reaches the platform layer fails a test
# that asks a window for a control it does not have.
function(torvel_check_control_lookups test)
  torvel_linked_targets(${test} linked)
  if(torvel_platform IN_LIST linked)
    target_link_libraries(${test} PRIVATE torvel_control_lookup_check)
  endif()
endfunction()

# torvel_xvfb_test(<name> [SCREEN <w>x<h>x<depth>] COMMAND <command> [<arg>...]
#                  [LABELS <label>...]): a test that needs a real X server (a screen of
# 1280x1024x24 unless given). Its command runs under xvfb-run on the platform xcb, with the label
# xvfb beside the given ones; a GoogleTest skip inside marks the test skipped. Without xvfb-run
# the test is reported as skipped, with the reason in its output.
find_program(XVFB_RUN xvfb-run)
function(torvel_xvfb_test name)
  cmake_parse_arguments(X "" "SCREEN" "COMMAND;LABELS" ${ARGN})
  if(NOT X_SCREEN)
    set(X_SCREEN 1280x1024x24)
  endif()
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${X_SCREEN}" ${X_COMMAND})
  else()
    add_test(NAME ${name}
      COMMAND sh -c "echo 'xvfb-run not installed: ${name} needs an X server'; exit 77")
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "xvfb;${X_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8"
    # libxkbcommon-x11 hands strndup a name without an end byte, which is valid C.
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::strict_string_checks=0"
    SKIP_RETURN_CODE 77
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
    # A person walking every pair of a page's boxes at the X server's pace takes minutes,
    # beyond the default time limit of the other tests.
    TIMEOUT 900)
endfunction()

# torvel_person_test(<folder> <name> <filter>): a person's walk at a real X server, the test
# <folder>_person_<name>: the folder's test program on the GoogleTest filter, on a screen of
# 1600x1000x24, with the folder's label.
function(torvel_person_test folder name filter)
  torvel_xvfb_test(${folder}_person_${name} SCREEN 1600x1000x24
    COMMAND $<TARGET_FILE:${folder}_tests> --gtest_filter=${filter}
    LABELS ${folder}_tests)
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
  # The fixture logs in by keys.
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(${tests} PRIVATE torvel_launcher Qt6::Test)
  target_compile_definitions(${tests} PRIVATE LAUNCHER_STANDIN="$<TARGET_FILE:launcher_standin>")
  add_dependencies(${tests} ${program} launcher_standin)
endfunction()

# LAPACK and BLAS from their static archives, with the Fortran run time they call: a program
# that solves with them loads none of them when it starts.
find_library(TORVEL_LAPACK_ARCHIVE NAMES liblapack.a REQUIRED)
find_library(TORVEL_BLAS_ARCHIVE NAMES libblas.a REQUIRED)
set(torvel_fortran_runtime)
foreach(archive libgfortran.a libquadmath.a)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archive}
    OUTPUT_VARIABLE archive_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${archive_path}" OR NOT EXISTS "${archive_path}")
    message(FATAL_ERROR "${archive} not found; scripts/deps.sh installs it")
  endif()
  list(APPEND torvel_fortran_runtime ${archive_path})
endforeach()
add_library(torvel_lapack INTERFACE)
set_property(TARGET torvel_lapack PROPERTY TORVEL_PLAIN ON)
target_link_libraries(torvel_lapack INTERFACE
  ${TORVEL_LAPACK_ARCHIVE} ${TORVEL_BLAS_ARCHIVE} ${torvel_fortran_runtime} m)

# torvel_engine(<target>): a console engine of exefiles/. It starts without loading shared
# libraries: the C++ and C run times are linked in as well. The sanitizers' run times are
# shared libraries, so a sanitized build links the engines as every other program.
function(torvel_engine target)
  torvel_program(${target})
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    # The Fortran run time calls the thread functions through weak references, which a static
    # link leaves null (a call through null when the run time closes its units at the exit)
    # unless something asks for them.
    set(thread_functions
      pthread_cond_broadcast pthread_cond_destroy pthread_cond_init pthread_cond_wait
      pthread_create pthread_getspecific pthread_join pthread_key_create pthread_key_delete
      pthread_mutex_destroy pthread_mutex_init pthread_mutex_lock pthread_mutex_trylock
      pthread_mutex_unlock pthread_self pthread_setspecific)
    list(TRANSFORM thread_functions PREPEND "-Wl,--undefined=")
    target_link_options(${target} PRIVATE -static ${thread_functions})
  endif()
endfunction()
