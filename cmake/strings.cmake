# Compiles the texts in content/strings into the program. Editing one of them makes the build run this again.

file(GLOB string_files CONFIGURE_DEPENDS content/strings/*.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${string_files})

set(string_entries "")
foreach(string_file IN LISTS string_files)
  get_filename_component(column ${string_file} NAME_WE)
  file(READ ${string_file} text)
  string(APPEND string_entries "{&StringsTemplate::text_${column}, R\"strings(${text})strings\"},\n")
endforeach()

file(CONFIGURE OUTPUT generated/string_files.inc CONTENT "@string_entries@" @ONLY)
set_source_files_properties(src/data/tables/strings_template.cpp
  PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
