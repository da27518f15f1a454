# The report's frame analysis: one whole run of the eight-wheel crane through NETSOLVE.
torvel_bench(rahmen_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rahmen_bench.cpp
          ${CMAKE_SOURCE_DIR}/duo/report/tests/Rahmenfall.cpp
  LIBS torvel_duoreport)
add_dependencies(rahmen_bench NETSOLVE)
