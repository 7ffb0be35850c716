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
# RESOURCES, names all of them, as the test deliverables do). A deliverable without sources is an
# error rather than a silently missing target.
function(qb_add_addon name)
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
