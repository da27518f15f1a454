# The sample's report to PDF, in a test installation as the window tests use.
torvel_bench(bericht_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bericht_bench.cpp
  LIBS torvel_duopages GTest::gtest)
target_compile_definitions(bericht_bench PRIVATE TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(bericht_bench NETSOLVE)
