# The sample's static strength chapter on the recorder.
torvel_bench(statik_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/statik_bench.cpp
  LIBS torvel_duoreport GTest::gtest)
target_compile_definitions(statik_bench PRIVATE TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(statik_bench NETSOLVE)
