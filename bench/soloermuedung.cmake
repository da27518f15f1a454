# The single-girder fatigue chapter of the suspension-crane sample through the report run,
# printed on the recorder.
torvel_bench(soloermuedung_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/soloermuedung_bench.cpp
  LIBS torvel_solopages GTest::gtest)
target_compile_definitions(soloermuedung_bench PRIVATE TORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
