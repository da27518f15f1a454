# TORVELOPTSOLO: evaluations of one candidate per second on one worker.
torvel_bench(optsolo_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/optsolo_bench.cpp
  LIBS torvel_optimiser)
