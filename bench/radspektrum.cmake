# The single-girder crane-wheel and trolley-wheel spectra on a long stress history.
torvel_bench(radspektrum_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/radspektrum_bench.cpp
  LIBS torvel_solocompute)
