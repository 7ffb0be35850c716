# qb_add_addon(<Name> SOURCES <files...> [LIBRARIES <targets...>])
#
# Builds one deliverable from its code:
#   <Name>_code  a static library of the add-on's code, its resources and the API kit, which unit
#                tests link directly;
#   <Name>       the deliverable itself, <Name>.so in ${QB_ADDON_DIR}, exporting only the two
#                functions of the API kit.
function(qb_add_addon name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name}_code STATIC ${ARG_SOURCES})
  target_link_libraries(${name}_code PUBLIC hostkit hostlibs ${ARG_LIBRARIES})
  set_target_properties(${name}_code PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

  add_library(${name} MODULE ${CMAKE_SOURCE_DIR}/host/kit/ModuleAnchor.cpp)
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>" hostkit hostlibs)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${QB_ADDON_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Under clang's sanitizers the runtime lives in the executable, so a module leaves its symbols open.
  if(NOT QB_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  # The host sees only the two entry points.
  target_link_options(${name} PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/addon-exports.map)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/addon-exports.map)
endfunction()
