# The warnings every target compiles with. TORVEL_WARNINGS_AS_ERRORS (scripts/build.sh turns it
# on in CI) makes a warning in the project's own code fail the build; the compiler keeps the
# system headers' warnings quiet either way.
add_compile_options(-Wall -Wextra)
option(TORVEL_WARNINGS_AS_ERRORS "A warning in the project's own code fails the build" OFF)
if(TORVEL_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
