# qb_add_addon(<Name> [RESOURCES <folder>] [SOURCES <files...>] [LIBRARIES <targets...>])
#
# Builds one deliverable:
#   <Name>_code  a static library of the add-on's code, its resources and the API kit, which unit
#                tests link directly;
#   <Name>       the deliverable itself, <Name>.so in ${QB_ADDON_DIR}, exporting only the two
#                functions of the API kit.
#
# With RESOURCES, the add-on's code is every .cpp of the calling folder's src/ and of
# resources/<folder>/, and both folders are on its include path; SOURCES adds files (or, without
# RESOURCES, names all of them). A deliverable without sources is an error rather than a silently
# missing target. Each deliverable is recorded in the global property QB_DELIVERABLES.
#
# qb_add_test_addon(<Name> SOURCES <files...> [LIBRARIES <targets...>])
#
# Builds an add-on that only tests load, the same way but apart from the deliverables: <Name>.so
# lands in ${QB_TEST_ADDON_DIR}, never in the deliverables' folder.
function(qb_add_addon name)
  qb_build_addon_module(${name} ${QB_ADDON_DIR} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QB_DELIVERABLES ${name})
endfunction()

function(qb_add_test_addon name)
  qb_build_addon_module(${name} ${QB_TEST_ADDON_DIR} ${ARGN})
  # A build folder made before test add-ons had a folder of their own holds none among the
  # deliverables.
  file(REMOVE ${QB_ADDON_DIR}/${name}.so)
endfunction()

# The add-on's code library and its module in output_dir (the two functions above).
function(qb_build_addon_module name output_dir)
  cmake_parse_arguments(ARG "" "RESOURCES" "SOURCES;LIBRARIES" ${ARGN})
  set(sources ${ARG_SOURCES})
  set(includes)
  if(ARG_RESOURCES)
    set(resource_dir ${CMAKE_SOURCE_DIR}/resources/${ARG_RESOURCES})
    if(NOT IS_DIRECTORY ${resource_dir})
      message(FATAL_ERROR "${name}: no resource folder ${resource_dir}")
    endif()
    file(GLOB code CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${resource_dir}/*.cpp)
    list(APPEND sources ${code})
    list(APPEND includes ${CMAKE_CURRENT_SOURCE_DIR}/src ${resource_dir})
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${name}: the add-on has no sources")
  endif()

  add_library(${name}_code STATIC ${sources})
  target_include_directories(${name}_code PUBLIC ${includes})
  target_link_libraries(${name}_code PUBLIC hostkit hostlibs ${ARG_LIBRARIES})
  set_target_properties(${name}_code PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

  add_library(${name} MODULE ${CMAKE_SOURCE_DIR}/host/kit/ModuleAnchor.cpp)
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>" hostkit hostlibs)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${output_dir}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Under clang's sanitizers the runtime lives in the executable, so a module leaves its symbols open.
  if(NOT QB_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  # The host sees only the two entry points.
  target_link_options(${name} PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/addon-exports.map)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/addon-exports.map)
endfunction()

# qb_add_addon_tests(<Name> <executable> [SOURCES <files...>] [IN_PROCESS])
#
# The tests of an add-on: every .cpp of the calling folder (plus SOURCES) in one test executable
# on the shared test library, run after the deliverable is built. IN_PROCESS links the whole of
# the add-on's code into the tests as well, for checks on its parts without the host.
function(qb_add_addon_tests name executable)
  cmake_parse_arguments(ARG "IN_PROCESS" "" "SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${executable} ${sources} ${ARG_SOURCES})
  if(ARG_IN_PROCESS)
    # The whole archive: its resources are only asked for by the toolkit and the kit.
    target_link_libraries(${executable} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
  endif()
  target_link_libraries(${executable} PRIVATE qbtesting)
  add_dependencies(${executable} ${name})
  gtest_discover_tests(${executable} DISCOVERY_TIMEOUT 60)
endfunction()

# qb_write_deliverable_targets(<file>)
#
# Writes what the deliverables are made of, for the tests of the seam: a line "deliverable <Name>"
# for each, then a line "target <name> <type>" for every target of ours whose code goes into one
# (the module, its code library and all they link, through and through). The host's own shared
# libraries are the host's side of the seam and are left out. Call it once every target exists
# (deferred to the end of the top folder).
function(qb_write_deliverable_targets file)
  get_property(deliverables GLOBAL PROPERTY QB_DELIVERABLES)
  set(content)
  set(pending)
  foreach(deliverable IN LISTS deliverables)
    string(APPEND content "deliverable ${deliverable}\n")
    list(APPEND pending ${deliverable} ${deliverable}_code)
  endforeach()
  set(seen)
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]+,(.+)>$" "\\1" item "${item}")
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(imported OR item STREQUAL "hostlibs" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    string(APPEND content "target ${item} ${type}\n")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${item} ${property})
      if(links)
        list(APPEND pending ${links})
      endif()
    endforeach()
  endwhile()
  file(WRITE ${file} "${content}")
endfunction()
