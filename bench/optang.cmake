# TORVELOPTANG: penalty-form evaluations of one candidate per second on one worker; the
# refinement's box trials per second on one worker and on n, and their ratio; whole runs on
# the angle-trolley sample.
torvel_bench(optang_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/optang_bench.cpp
          ${CMAKE_SOURCE_DIR}/optimiser/ang/tests/AngBeispiele.cpp
          ${CMAKE_SOURCE_DIR}/optimiser/ang/tests/AngFaelle.cpp
  LIBS torvel_optimiser)
target_include_directories(optang_bench PRIVATE ${CMAKE_SOURCE_DIR}/optimiser/ang/tests)
target_compile_definitions(optang_bench PRIVATE
  TORVELOPTANG_EXECUTABLE="$<TARGET_FILE:TORVELOPTANG>"
  TORVEL_EPROJEKTE="${CMAKE_SOURCE_DIR}/data/EPROJEKTE")
add_dependencies(optang_bench TORVELOPTANG)
