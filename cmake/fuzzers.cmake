# One libFuzzer program for each file in tools/fuzz. The target "fuzzers" builds them all.

# The linker keeps the first copy of each inline function, so the instrumented objects go first.
set(objects "$<TARGET_OBJECTS:engine_objects>$<SEMICOLON>$<TARGET_OBJECTS:game_objects>")
add_custom_target(fuzzers)
file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*.cpp)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source})
  add_dependencies(fuzz_${name} engine_objects game_objects)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE
    "$<FILTER:${objects},INCLUDE,${NAYVO_SANITIZED_SOURCES}>"
    "$<FILTER:${objects},EXCLUDE,${NAYVO_SANITIZED_SOURCES}>" libraries)
  add_dependencies(fuzzers fuzz_${name})
endforeach()
