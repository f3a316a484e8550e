# Writes a C++ source file holding the bytes of each given file, so a program can carry
# its default files instead of reading them from the source tree at run time.
#   cmake -DOUTPUT=file.cpp -DHEADER=name.h -DFUNCTION=name -DFILES="a;b" -P embed_files.cmake
cmake_minimum_required(VERSION 3.25)

set(body "// Generated from the project's data folder by cmake/embed_files.cmake; do not edit.\n")
string(APPEND body "#include \"${HEADER}\"\n\nnamespace {\n\n")
set(entries "")
set(index 0)
foreach(path IN LISTS FILES)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Every 32 bytes a break, then one "\xNN" escape per byte.
  string(REGEX REPLACE "(................................................................)" "\\1|" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REPLACE "|" "\"\n    \"" escaped "${escaped}")
  string(APPEND body "const char file${index}[] =\n    \"${escaped}\";\n\n")
  string(APPEND entries "    {\"${name}\", {file${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "const EmbeddedFile files[] = {\n${entries}};\n\n} // namespace\n\n")
string(APPEND body "std::span<const EmbeddedFile> ${FUNCTION}()\n{\n    return files;\n}\n")

# Rewrite only when the bytes changed, so an unchanged data folder rebuilds nothing.
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL body)
  file(WRITE "${OUTPUT}" "${body}")
endif()
