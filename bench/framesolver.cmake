# NETSOLVE as a whole process on the largest system the frame analysis sends.
torvel_bench(framesolver_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/framesolver_bench.cpp
  LIBS framesolver_testsupport)
add_dependencies(framesolver_bench NETSOLVE)
