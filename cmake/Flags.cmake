# Results must be the same on every machine: no contraction of a*b+c into
# fused operations, no fast-math, and no vectoriser that may drop a rounding
# to float (GCC before 13 does so in its SLP pass).
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-fno-tree-vectorize -fno-tree-slp-vectorize)
endif()

if(KELVANE_SANITIZE)
  set(KELVANE_SAN_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${KELVANE_SAN_FLAGS})
  add_link_options(${KELVANE_SAN_FLAGS})
endif()

# The fuzz targets need clang's libFuzzer; the code they call is
# instrumented for coverage and checked by the sanitizers.
if(KELVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KELVANE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
