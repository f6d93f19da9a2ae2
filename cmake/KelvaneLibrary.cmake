# kelvane_library(<name> [DEPS libs...])
# Builds every .cpp/.h in the calling folder into one static library, so adding a file needs no list edit.
function(kelvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# kelvane_test_folder(<folder-under-tests> DEPS libs...)
# Every test_*.cpp in the folder becomes its own test executable; each test case runs as its own ctest entry
# in its own temporary sysroot (see tests/common/test_main.cpp), so ctest -j never shares state between cases.
function(kelvane_test_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  foreach(_src ${_tests})
    get_filename_component(_stem ${_src} NAME_WE)
    set(_exe ${folder}_${_stem})
    add_executable(${_exe} ${_src})
    target_link_libraries(${_exe} PRIVATE kelvane_test_support ${ARG_DEPS})
    gtest_discover_tests(${_exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS "${folder}")
  endforeach()
endfunction()
