# The compiler, its warnings, the sanitizers and the compile cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees temporaries inside co_await twice. Build with clang 19: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -gline-tables-only)
# The stable sorts of libstdc++ 12 use a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

set(NAYVO_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(NAYVO_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${NAYVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${NAYVO_SANITIZERS})
else()
  add_compile_options(-O2)
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
