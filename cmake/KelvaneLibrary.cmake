# kelvane_library(<name> [DEPS libs...])
# Builds every .cpp/.h in the calling folder into one static library, so adding a file needs no list edit.
function(kelvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources)
    # A folder that is still empty: a header-less placeholder keeps the targets that name it valid.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  if(TARGET kelvane_library_pch)
    target_precompile_headers(${name} REUSE_FROM kelvane_library_pch)
    kelvane_pch_exceptions(${name})
  endif()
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
    kelvane_test_cost(${_stem} _cost)
    gtest_discover_tests(${_exe} DISCOVERY_TIMEOUT 60 PROPERTIES COST ${_cost} TIMEOUT 300 LABELS "${folder}")
  endforeach()
endfunction()

# kelvane_test_cost(<test-file-stem> <out-var>)
# A clean build has no timings from an earlier run, so ctest would start the tests in their listed order and a
# test of minutes that happens to come late would run alone at the end. Tests that run the whole host start first.
function(kelvane_test_cost stem out)
  if(stem MATCHES "_slow")
    set(${out} 1000 PARENT_SCOPE)
  elseif(stem MATCHES "_e2e")
    set(${out} 100 PARENT_SCOPE)
  else()
    set(${out} 0 PARENT_SCOPE)
  endif()
endfunction()

# Precompiled headers (GCC builds): Qt's, the standard library's and GoogleTest's headers are parsed once per build
# instead of once per file, which was about a third of each file's compile time. One header set for the libraries
# and one for the test programs, each compiled once and reused by every target (REUSE_FROM), so the definitions it
# is compiled with are the ones every user has (GCC ignores a precompiled header, with a warning from
# -Winvalid-pch, where a definition differs; the file then compiles as before). clang refuses a reused header whose
# definitions differ from the user's, so its builds (fuzz, ThreadSanitizer) go without.
set(KELVANE_PCH_LIBRARY_HEADERS
    <algorithm> <atomic> <chrono> <condition_variable> <cstring> <functional> <memory> <mutex> <optional> <string>
    <thread> <vector>
    <QByteArray> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QList> <QMutex> <QMutexLocker>
    <QObject> <QProcess> <QRegularExpression> <QSet> <QString> <QStringList> <QThread> <QTimer> <QUuid> <QtEndian>
    <QImage>)

function(kelvane_precompiled_headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT KELVANE_PCH)
    return()
  endif()
  # Every library links the platform library's Qt modules, so their definitions are everywhere.
  set(_anchor ${CMAKE_BINARY_DIR}/kelvane_pch_anchor.cpp)
  if(NOT EXISTS ${_anchor})
    file(WRITE ${_anchor} "// The precompiled headers' owner: nothing of its own.\n")
  endif()
  add_library(kelvane_library_pch OBJECT ${_anchor})
  target_link_libraries(kelvane_library_pch PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(kelvane_library_pch PRIVATE ${KELVANE_PCH_LIBRARY_HEADERS})
  add_library(kelvane_test_pch OBJECT ${_anchor})
  target_link_libraries(kelvane_test_pch PRIVATE kelvane_test_support)
  target_precompile_headers(kelvane_test_pch PRIVATE ${KELVANE_PCH_LIBRARY_HEADERS} <QApplication> <QDialog>
                            <QMessageBox> <QPushButton> <QLabel> <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# kelvane_executables_below(<dir> <out-var>)
# Every executable target defined in <dir> or a folder below it.
function(kelvane_executables_below dir out)
  set(_found)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      list(APPEND _found ${_t})
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_d ${_subdirs})
    kelvane_executables_below(${_d} _more)
    list(APPEND _found ${_more})
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# kelvane_test_precompiled_headers(<dir>)
# Every test program below <dir> (an executable linking the test support library) takes the test header set.
function(kelvane_test_precompiled_headers dir)
  if(NOT TARGET kelvane_test_pch)
    return()
  endif()
  kelvane_executables_below(${dir} _programs)
  foreach(_t ${_programs})
    get_target_property(_links ${_t} LINK_LIBRARIES)
    if("kelvane_test_support" IN_LIST _links)
      target_precompile_headers(${_t} REUSE_FROM kelvane_test_pch)
      kelvane_pch_exceptions(${_t})
    endif()
  endforeach()
endfunction()

# kelvane_pch_exceptions(<target>)
# A file that calls a member function named emit (asio's cancellation signal) compiles without the precompiled
# headers: Qt's headers define emit as a keyword macro, and the file has always been compiled before them.
function(kelvane_pch_exceptions target)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  foreach(_src ${_sources})
    if(NOT _src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${_src})
      set(_src ${_dir}/${_src})
    endif()
    if(EXISTS ${_src})
      file(STRINGS ${_src} _emits REGEX "(->|\\.)emit\\(")
      if(_emits)
        set_source_files_properties(${_src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
