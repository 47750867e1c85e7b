# The system libraries, as three interface targets: the game's, the baker's and the tests'.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(GAME REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet pangocairo openal sndfile stb sqlite3 libcurl libplist-2.0 libzip zlib liblzma libcrypto fmt)
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src tools)
target_include_directories(libraries SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(libraries INTERFACE
  PkgConfig::GAME tinygltf Recast Detour Threads::Threads ${CMAKE_DL_LIBS})

pkg_check_modules(BAKE REQUIRED IMPORTED_TARGET librsvg-2.0)
add_library(bake_libraries INTERFACE)
target_link_libraries(bake_libraries INTERFACE PkgConfig::BAKE meshoptimizer)

pkg_check_modules(TESTS REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib)
add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE PkgConfig::TESTS)
