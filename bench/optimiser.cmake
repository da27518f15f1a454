# TORVELOPTDUO: candidates per second in-process, and the whole program on a sample case; the
# worker pool alone, one worker and all.
torvel_bench(optimiser_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/optimiser_bench.cpp
          ${CMAKE_SOURCE_DIR}/optimiser/duo/tests/DuoFaelle.cpp
  LIBS torvel_optimiser)
target_include_directories(optimiser_bench PRIVATE ${CMAKE_SOURCE_DIR}/optimiser/duo/tests)
target_compile_definitions(optimiser_bench PRIVATE
  TORVELOPTDUO_EXECUTABLE="$<TARGET_FILE:TORVELOPTDUO>")
add_dependencies(optimiser_bench TORVELOPTDUO)
