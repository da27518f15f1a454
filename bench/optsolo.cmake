# TORVELOPTSOLO: evaluations of one candidate per second on one worker, candidates per second
# through the run's evaluation (one worker and all), the refinement's box trials per second
# (one worker and n, and their ratio), whole runs on the sample projects.
torvel_bench(optsolo_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/optsolo_bench.cpp
          ${CMAKE_SOURCE_DIR}/optimiser/solo/tests/SoloBeispiele.cpp
          ${CMAKE_SOURCE_DIR}/optimiser/solo/tests/SoloFaelle.cpp
  LIBS torvel_optimiser)
target_include_directories(optsolo_bench PRIVATE ${CMAKE_SOURCE_DIR}/optimiser/solo/tests)
target_compile_definitions(optsolo_bench PRIVATE
  TORVELOPTSOLO_EXECUTABLE="$<TARGET_FILE:TORVELOPTSOLO>"
  TORVEL_EPROJEKTE="${CMAKE_SOURCE_DIR}/data/EPROJEKTE")
add_dependencies(optsolo_bench TORVELOPTSOLO)
