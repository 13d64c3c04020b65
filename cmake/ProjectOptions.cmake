# One place for the language level, warnings and strict Qt defines; every target links it.
add_library(ipcam_options INTERFACE)
target_compile_features(ipcam_options INTERFACE cxx_std_20)
# Includes name their folder ("discovery/list/DeviceList.h"), so the root is the one include path.
target_include_directories(ipcam_options INTERFACE ${PROJECT_SOURCE_DIR})
# Casts say which conversion they mean; a class deleted through its base has a virtual
# destructor; an overload does not hide a virtual of its base.
target_compile_options(ipcam_options INTERFACE -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor
  -Woverloaded-virtual -pedantic)
if(IPCAM_WERROR)
  target_compile_options(ipcam_options INTERFACE -Werror)
endif()
# Texts cross between 8-bit wire bytes and Unicode only through the explicit codec.
target_compile_definitions(ipcam_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS)

if(IPCAM_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(ipcam_options INTERFACE ${_san})
  target_link_options(ipcam_options INTERFACE ${_san})
endif()

if(IPCAM_FUZZ)
  # Coverage for libFuzzer in every library the targets link.
  target_compile_options(ipcam_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(ipcam_options INTERFACE -fsanitize=address,undefined)
endif()

# ipcam_add_qt_test(<name> SOURCES ... LIBS ... [LABELS ...])
# One Qt Test executable per unit, registered with CTest and run on the offscreen platform.
function(ipcam_add_qt_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ipcam_options Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# Compile-only check of the Windows sources with MinGW-w64 against this machine's Qt headers,
# with the project's language level, warnings and defines: no Linux build compiles them, so
# include-order and API slips would otherwise first show on a Windows machine.
# Every source with a Windows-only branch.
set(IPCAM_WINDOWS_SOURCES ${PROJECT_SOURCE_DIR}/hostnet/AdapterInventoryWin.cpp ${PROJECT_SOURCE_DIR}/core/AnsiCodec.cpp
  ${PROJECT_SOURCE_DIR}/sim/SimBytes.cpp)
find_program(IPCAM_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(IPCAM_MINGW_CXX)
  set(_qt_includes
    "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
    "$<TARGET_PROPERTY:Qt6::Network,INTERFACE_INCLUDE_DIRECTORIES>")
  set(_defines "$<TARGET_PROPERTY:ipcam_options,INTERFACE_COMPILE_DEFINITIONS>")
  add_custom_target(check_windows_sources
    COMMAND ${IPCAM_MINGW_CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Werror
      -I${PROJECT_SOURCE_DIR} "-I$<JOIN:${_qt_includes},;-I>" "-D$<JOIN:${_defines},;-D>"
      ${IPCAM_WINDOWS_SOURCES}
    COMMENT "Compiling the Windows sources with MinGW-w64 (syntax only)"
    COMMAND_EXPAND_LISTS VERBATIM)
else()
  add_custom_target(check_windows_sources
    COMMAND ${CMAKE_COMMAND} -E echo "MinGW-w64 (x86_64-w64-mingw32-g++) is not installed: run scripts/install-deps.sh"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
