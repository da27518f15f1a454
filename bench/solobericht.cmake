# The single-girder sample's report to PDF, in a test installation as the window tests use.
torvel_bench(solobericht_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/solobericht_bench.cpp
  LIBS torvel_solopages GTest::gtest)
target_compile_definitions(solobericht_bench PRIVATE TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
