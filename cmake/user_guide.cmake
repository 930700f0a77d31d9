# Writes the user's guide installed with the program: README up to its
# heading "Building and testing it", where the developers' part begins,
# without the paragraph that points to that part.
# Usage: cmake -DREADME=<README.md> -DOUT=<file> -P user_guide.cmake
file(READ ${README} text)
string(FIND "${text}" "\n## Building and testing it\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "${README} has no heading \"Building and testing it\": "
                      "the user's guide would hold the developers' part")
endif()
string(SUBSTRING "${text}" 0 ${end} text)
string(REGEX REPLACE "\nThis file is the user's guide first[^\n]*(\n[^\n]+)*\n" "" text "${text}")
file(WRITE ${OUT} "${text}\n")
