# mevo.exe needs no DLL beyond the system's own: its import table, read with
# the cross toolchain's objdump, names only libraries that Windows ships.
#   cmake -DOBJDUMP=... -DEXECUTABLE=mevo.exe -P imports_test.cmake
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE headers RESULT_VARIABLE read TIMEOUT 60)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" names "${headers}")
set(system_libraries gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll user32.dll)
set(foreign "")
foreach(entry IN LISTS names)
  string(REPLACE "DLL Name: " "" library "${entry}")
  string(TOLOWER "${library}" library)
  if(NOT library IN_LIST system_libraries)
    list(APPEND foreign ${library})
  endif()
endforeach()
if(names STREQUAL "" OR foreign)
  message(FATAL_ERROR "mevo.exe imports ${foreign}, beyond the system's libraries")
endif()
message(STATUS "imports: 1 passed, 0 failed")
