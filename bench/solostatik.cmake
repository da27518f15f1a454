# The single-girder sample's static chapter on the recorder.
torvel_bench(solostatik_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/solostatik_bench.cpp
  LIBS torvel_soloreport GTest::gtest)
target_compile_definitions(solostatik_bench PRIVATE TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
