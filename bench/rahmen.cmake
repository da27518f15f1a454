# The frame analysis as the report runs it: one whole run of the eight-wheel crane through NETSOLVE.
torvel_bench(rahmen_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rahmen_bench.cpp
          ${CMAKE_SOURCE_DIR}/duo/compute/rahmen/tests/Rahmenfall.cpp
  LIBS torvel_duoreport)
add_dependencies(rahmen_bench NETSOLVE)
