# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P embed.cmake
# Writes a C++ source defining assets::<name>() over the input file's bytes.
file(READ "${INPUT}" _hex HEX)
string(LENGTH "${_hex}" _length)
math(EXPR _size "${_length} / 2")
# 32 bytes (64 hex digits) per line, then each byte as 0xNN,
string(REGEX REPLACE "([0-9a-f]{64})" "\\1\n" _hex "${_hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _hex "${_hex}")
get_filename_component(_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from assets/${_name} by assets/embed.cmake; do not edit.
#include \"assets/embedded.h\"

namespace assets {
namespace {
alignas(4) const unsigned char kData[${_size}] = {
${_hex}
};
}  // namespace

std::span<const unsigned char> ${FUNCTION}() { return {kData, sizeof kData}; }
}  // namespace assets
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
