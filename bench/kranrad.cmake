# The crane-wheel calculation on a long stress history.
torvel_bench(kranrad_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/kranrad_bench.cpp
  LIBS torvel_duocompute)
