# Writes the header that klb-rename built-from prints: the SHA-256 and path of
# every file of the catalogue's data and code (data/embed/catalogue,
# src/core/reduced) the executable was built from, sorted by path, as
# `sha256sum` lists them. index.sh lists the files as they stand the same way:
# a file changed since the build differs, whatever its time says.
# Usage: cmake -DROOT=<source root> -DOUT=<header> -P built_from.cmake
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/data/embed/catalogue/* ${ROOT}/src/core/reduced/*)
list(SORT files)
set(listing "")
foreach(f IN LISTS files)
  file(SHA256 ${ROOT}/${f} hash)
  string(APPEND listing "${hash}  ${f}\n")
endforeach()
file(WRITE ${OUT}.tmp "// Written by tools/catalogue/rename/built_from.cmake.\n#pragma once\n"
  "inline constexpr const char* kCatalogoCostruito = R\"klb(${listing})klb\";\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
