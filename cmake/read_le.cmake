# Reads into `out` the little-endian number of `size` bytes at byte `at` of
# `hex`, a file's bytes as file(READ ... HEX) gives them.
function(read_le out hex at size)
  set(value 0)
  math(EXPR last "${at} + ${size} - 1")
  foreach(i RANGE ${last} ${at} -1)
    math(EXPR offset "${i} * 2")
    string(SUBSTRING "${hex}" ${offset} 2 byte)
    math(EXPR value "(${value} << 8) + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()
