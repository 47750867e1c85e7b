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
set(NAYVO_SANITIZED_SOURCES "" CACHE STRING "When set, only the sources whose paths match it are instrumented")
set(sanitizer_options -O1 -fsanitize=${NAYVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(NAYVO_SANITIZERS)
  add_link_options(-fsanitize=${NAYVO_SANITIZERS})
endif()
if(NAYVO_SANITIZERS AND NOT NAYVO_SANITIZED_SOURCES)
  add_compile_options(${sanitizer_options})
else()
  add_compile_options(-O2)
endif()
if(NAYVO_SANITIZED_SOURCES)
  # All the other sources are compiled as in the plain build, and so come from its cache.
  file(GLOB_RECURSE sanitized_sources CONFIGURE_DEPENDS src/*.cpp tests/*.cpp tools/fuzz/*.cpp)
  list(FILTER sanitized_sources INCLUDE REGEX "${NAYVO_SANITIZED_SOURCES}")
  set_source_files_properties(${sanitized_sources} PROPERTIES COMPILE_OPTIONS "${sanitizer_options}")
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
