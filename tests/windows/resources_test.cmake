# The executable's resources, read back with wrestool: exactly the four icon
# images, their group and the version record, the images byte for byte those
# of the committed icon file, and the group its directory with resource ids
# in place of the offsets.
#   cmake -DWRESTOOL=... -DEXECUTABLE=mevo.exe -DICON=mevo.ico -DWORK=dir -P resources_test.cmake
cmake_minimum_required(VERSION 3.20)

set(failures 0)
macro(check_equal actual expected what)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}:\n${actual}\nexpected:\n${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

execute_process(COMMAND ${WRESTOOL} -l ${EXECUTABLE} OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "wrestool cannot read ${EXECUTABLE}")
endif()
# Offsets and the version record's length are the linker's.
string(REGEX REPLACE " offset=0x[0-9a-f]+" "" listing "${listing}")
string(REGEX REPLACE "(type=version) size=[0-9]+" "\\1" listing "${listing}")
set(expected_listing
"--type=3 --name=30001 --language=0 [type=icon size=2216]
--type=3 --name=30002 --language=0 [type=icon size=1384]
--type=3 --name=30003 --language=0 [type=icon size=4264]
--type=3 --name=30004 --language=0 [type=icon size=1128]
--type=14 --name=1 --language=0 [type=group_icon size=62]
--type=16 --name=1 --language=1033 [type=version]
")
check_equal("${listing}" "${expected_listing}" "Resources")

file(READ ${ICON} icon HEX)
file(MAKE_DIRECTORY ${WORK})

function(extract type name out)
  set(file ${WORK}/${type}-${name}.bin)
  file(REMOVE ${file})
  execute_process(COMMAND ${WRESTOOL} -x --raw --type=${type} --name=${name} -o ${file} ${EXECUTABLE}
                  RESULT_VARIABLE extracted TIMEOUT 60)
  if(extracted EQUAL 0 AND EXISTS ${file})
    file(READ ${file} bytes HEX)
  else()
    set(bytes "")
  endif()
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/read_le.cmake)

extract(14 1 group)
string(LENGTH "${group}" group_length)
check_equal("${group_length}" "124" "Hex digits of the icon group")
string(SUBSTRING "${icon}" 0 12 icon_header)
string(SUBSTRING "${group}" 0 12 group_header)
check_equal("${group_header}" "${icon_header}" "Icon group's header")

foreach(entry RANGE 3)
  math(EXPR id "30001 + ${entry}")
  math(EXPR icon_entry "(6 + 16 * ${entry}) * 2")
  math(EXPR group_entry "(6 + 14 * ${entry}) * 2")
  # Width, height, colours, reserved, planes, bits per pixel, bytes.
  string(SUBSTRING "${icon}" ${icon_entry} 24 icon_fields)
  string(SUBSTRING "${group}" ${group_entry} 24 group_fields)
  check_equal("${group_fields}" "${icon_fields}" "Icon group's entry ${entry}")
  math(EXPR id_at "6 + 14 * ${entry} + 12")
  read_le(group_id "${group}" ${id_at} 2)
  check_equal("${group_id}" "${id}" "Image id of the icon group's entry ${entry}")

  math(EXPR size_at "6 + 16 * ${entry} + 8")
  math(EXPR offset_at "6 + 16 * ${entry} + 12")
  read_le(size "${icon}" ${size_at} 4)
  read_le(offset "${icon}" ${offset_at} 4)
  math(EXPR hex_offset "${offset} * 2")
  math(EXPR hex_size "${size} * 2")
  string(SUBSTRING "${icon}" ${hex_offset} ${hex_size} icon_image)
  extract(3 ${id} resource_image)
  check_equal("${resource_image}" "${icon_image}" "Icon ${id}")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} resource checks failed")
endif()
message(STATUS "resources: 1 passed, 0 failed")
