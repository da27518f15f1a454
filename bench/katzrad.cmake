# The trolley-wheel calculation on a long stress history.
torvel_bench(katzrad_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/katzrad_bench.cpp
  LIBS torvel_duocompute)
