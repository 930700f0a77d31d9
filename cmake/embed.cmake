# Turns every file below ROOT into bytes in the core (via the assembler's
# .incbin, so large tables cost nothing at configure time), with a lookup by
# relative path ('/' separators). Run at build time.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*)
list(SORT files)
set(body "")
set(table "")
set(i 0)
foreach(f IN LISTS files)
  file(SIZE ${ROOT}/${f} len)
  string(APPEND body
    "asm(\".section .rodata\\n.balign 16\\n.global klb_embed_${i}\\nklb_embed_${i}:\\n.incbin \\\"${ROOT}/${f}\\\"\\n.byte 0\\n.previous\\n\");\n"
    "extern \"C\" const unsigned char klb_embed_${i}[];\n")
  string(APPEND table "  {\"${f}\", klb_embed_${i}, ${len}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE ${OUT}.tmp
"// Generated from data/embed at build time. Do not edit.\n"
"#include \"core/base/embedded.h\"\n"
"${body}"
"namespace klb {\nnamespace {\n"
"struct Entry { const char* name; const unsigned char* data; std::size_t size; };\n"
"const Entry entries[] = {\n${table}  {nullptr, nullptr, 0}\n};\n}\n"
"std::optional<std::string_view> embeddedFile(std::string_view name) {\n"
"  for (const Entry* e = entries; e->name; ++e)\n"
"    if (name == e->name) return std::string_view(reinterpret_cast<const char*>(e->data), e->size);\n"
"  return std::nullopt;\n}\n"
"std::vector<std::string_view> embeddedFileNames() {\n"
"  std::vector<std::string_view> v;\n"
"  for (const Entry* e = entries; e->name; ++e) v.push_back(e->name);\n"
"  return v;\n}\n}\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
