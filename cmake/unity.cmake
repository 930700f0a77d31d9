# Unity builds: the sources of each big target are compiled in batches of
# eight, so that the headers (Qt's above all) are read, and their inline code
# compiled, once per batch rather than once per file. A build from scratch
# takes about 40 % less; CI builds from scratch on two cores.
#
# A batch is one translation unit, so two files of a batch may not both define
# a private helper (a static or anonymous-namespace function, constant or type)
# of the same name. A clash shows as a "redefinition" in Unity/unity_N_cxx.cxx:
# give one of the helpers a name of its own (or move a shared one to a header),
# or, where a file's helpers are many and local, list the file below.
option(KLB_UNITY_BUILD "Compile the sources of the big targets in batches" ON)

# Files of the hot loops that the benchmarks time, relative to the source
# root. What the optimiser inlines in them must not hang on which files share
# their batch (a batch's other callers of a template, its size against the
# inlining budget of a unit), or adding a file anywhere slows them: they are
# compiled alone, and what they call from other files is inline in its header
# (subset_rank.h, values_digits.h). The top CMakeLists.txt also fixes where
# their code falls against the processor's 64-byte windows. The plan's
# judges (engine_plan.cpp) are a fifth of the structural development's work:
# left in a batch, their place moved with the batch's other files.
set(KLB_HOT_LOOPS
  src/core/develop/engine.cpp
  src/core/develop/engine_plan.cpp
  src/core/develop/orthogonal.cpp
  src/core/conditions/values.cpp
  src/core/conditions/values_incremental.cpp
  src/core/print/listing_columns.cpp
  src/core/preview/printer_preview.cpp
)

# Files (or folders, ending in /) compiled alone, relative to the source root.
set(KLB_UNITY_ALONE
  # One table per file, each with its own helpers of the same names.
  src/core/reduced/catalogue/
  src/core/analysis/win_graph.cpp
  src/core/analysis/win_distribution.cpp
  src/core/condition_windows/links.cpp
  # The hot loops (KLB_HOT_LOOPS, above).
  ${KLB_HOT_LOOPS}
  src/core/stats/late_numbers.cpp
  src/core/stats/pairs_triples.cpp
  src/core/system/transfer.cpp
  tests/core/condition_windows/test_digit_windows.cpp
  tests/core/develop/test_quadri_develop.cpp
  tests/core/develop/test_recalc.cpp
  tests/core/develop/test_reduced_run.cpp
  tests/core/develop/test_reduction.cpp
  tests/core/filter_windows/test_filter_sheet.cpp
  tests/core/filter_windows/test_quadri_sheet.cpp
  tests/core/print/test_listing_sections.cpp
  tests/core/print/test_listing_summary.cpp
  tests/core/reduced/test_o3_g22_o4_g22.cpp
  tests/core/reduced/test_o4_g33.cpp
  tests/core/reduced/test_o5_families.cpp
  tests/core/reduced/test_o6_g22_core.cpp
  tests/core/reduced/test_o6_g22_shapes.cpp
  tests/core/reduced/test_o6_g23.cpp
  tests/core/reduced/test_o6_g33.cpp
  tests/core/reduced/test_o6_g34.cpp
  tests/core/reduced/test_o6_g35.cpp
  tests/core/reduced/test_r3_g23.cpp
  tests/core/reduced/test_r6_g46_g56.cpp
  tests/core/retail/test_immediate.cpp
  tests/core/retail/test_pyramid.cpp
  tests/core/stats/test_spy_superstar.cpp
  tests/core/system/test_system_files.cpp
  tests/core/system/test_text_transfer.cpp
  tests/core/print/test_receipt_slip.cpp
  tests/core/reduced/test_o6_g24_g25.cpp
  tests/core/reduced/test_o6_g44_g55.cpp
  tests/core/reduced/test_verifier.cpp
  tests/core/reduced/test_o6_g45.cpp
  tests/core/reduced/test_r3_g13_r2_g12.cpp
  src/gui/analysis/CondizioniSistemaWindow.cpp
  src/gui/analysis/ConfrontoArchivioWindow.cpp
  src/gui/analysis/SpoglioWindow.cpp
  src/gui/archive/AggiornamentoArchivioWindow.cpp
  src/gui/backtest/ProfiloWindow.cpp
  src/gui/check/DebugColonnaWindow.cpp
  src/gui/crossword/CruciverbaSpoglioWindow.cpp
  src/gui/reduced/RidottiWindow.cpp
  src/gui/retail/SchedineDaBancoWindow.cpp
  src/gui/retail/PiramideApriDialog.cpp
  src/gui/retail/PiramideWindow.cpp
  src/gui/system/UnisciColonneDialog.cpp
  src/gui/analysis/DistribuzioneVinciteWindow.cpp
  src/gui/crossword/CedolinaCruciverbaWindow.cpp
  src/gui/crossword/CruciverbaWindow.cpp
  src/gui/retail/RidottiImmediatiWindow.cpp
  src/gui/stats/PronosticoStatisticoDialog.cpp
  src/gui/filters/ColAndOrWindowForm.cpp
  src/gui/conditions/ConditionDialogForm.cpp
  src/gui/crossword/CruciverbaWindowForm.cpp
  src/gui/filters/FilterSheetWindow.cpp
  # X's authorisation header defines macros no other unit should see.
  src/gui/shell/DisplayProbe.cpp
  tests/gui/shell/display_probe.cpp
  tests/gui/print/slips.cpp
  tests/gui/retail/retail_windows.cpp
  tests/gui/retail/retail_auto.cpp
)

# Paths from the source root, also when the fuzz build (tests/fuzz) includes this.
get_filename_component(KLB_UNITY_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(KLB_UNITY_ALONE_FILES)
foreach(entry IN LISTS KLB_UNITY_ALONE)
  if(NOT EXISTS ${KLB_UNITY_ROOT}/${entry})
    message(FATAL_ERROR "cmake/unity.cmake lists ${entry}, which is not there: take it off the list")
  endif()
  if(entry MATCHES "/$")
    file(GLOB files CONFIGURE_DEPENDS ${KLB_UNITY_ROOT}/${entry}*.cpp)
    list(APPEND KLB_UNITY_ALONE_FILES ${files})
  else()
    list(APPEND KLB_UNITY_ALONE_FILES ${KLB_UNITY_ROOT}/${entry})
  endif()
endforeach()

function(klb_unity target)
  if(KLB_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set_source_files_properties(${KLB_UNITY_ALONE_FILES} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    # GCC's -Wsubobject-linkage flags a class that derives from a type of an
    # anonymous namespace unless it is defined in the unit's main file, taking
    # any other file for a header that several units include. In a batch
    # every source is such a file, though each is in one unit only (a test's
    # TEST_F on a fixture of its anonymous namespace warns); a build without
    # batches still reports a header that does it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
