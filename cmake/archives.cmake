# The entry's three module archives, res/box.bin, res/qx.bin and res/game.bin in the build folder:
# zip files that each hold the list of the modules they provide ("modules/<name>.txt"); game.bin
# also carries the packs' data files. The module code itself is compiled into the program.

set(TAPLING_ARCHIVE_DIR ${CMAKE_BINARY_DIR}/res)
set(TAPLING_ARCHIVE_STAGE ${CMAKE_BINARY_DIR}/archive_stage)
set(TAPLING_ARCHIVES)

# tapling_archive(<stem> MODULES <names...> [DATA <files relative to the source tree...>])
function(tapling_archive stem)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "MODULES;DATA")
  set(stage ${TAPLING_ARCHIVE_STAGE}/${stem})
  list(JOIN ARG_MODULES "\n" manifest)
  file(CONFIGURE OUTPUT ${stage}/modules/${stem}.txt CONTENT "# modules held by ${stem}.bin\n${manifest}\n" @ONLY)
  set(members modules/${stem}.txt)
  set(deps ${stage}/modules/${stem}.txt)
  foreach(rel IN LISTS ARG_DATA)
    configure_file(${CMAKE_SOURCE_DIR}/${rel} ${stage}/${rel} COPYONLY)
    list(APPEND members ${rel})
    list(APPEND deps ${stage}/${rel})
  endforeach()
  set(out ${TAPLING_ARCHIVE_DIR}/${stem}.bin)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAPLING_ARCHIVE_DIR}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${out} --format=zip ${members}
    WORKING_DIRECTORY ${stage}
    DEPENDS ${deps}
    COMMENT "Packing res/${stem}.bin"
    VERBATIM)
  set(TAPLING_ARCHIVES ${TAPLING_ARCHIVES} ${out} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _tapling_data RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/data/*.plist)

tapling_archive(box MODULES engine.init framework.init)
tapling_archive(qx MODULES qxframework.init)
tapling_archive(game MODULES game DATA ${_tapling_data})

add_custom_target(tapling_archives ALL DEPENDS ${TAPLING_ARCHIVES})
if(TARGET tapling)
  add_dependencies(tapling tapling_archives)
endif()
if(TARGET tapling_tests)
  add_dependencies(tapling_tests tapling_archives)
  target_compile_definitions(tapling_tests PRIVATE TAPLING_ARCHIVE_DIR="${TAPLING_ARCHIVE_DIR}")
endif()
