# The single-girder structure's sm values on a long stress history.
torvel_bench(tragwerk_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tragwerk_bench.cpp
  LIBS torvel_solocompute)
