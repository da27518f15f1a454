# One section computation in-process and one whole TORVELCALC run.
torvel_bench(sectionengine_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sectionengine_bench.cpp
  LIBS torvel_section)
add_dependencies(sectionengine_bench TORVELCALC)
