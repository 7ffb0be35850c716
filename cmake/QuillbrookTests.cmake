# qb_unity_build_tests(<directory>)
#
# Every test executable (an executable on the shared test library, qbtesting) under <directory>
# compiles as unity batches: each batch of QB_TEST_UNITY_BATCH source files is one translation
# unit, so the test library's headers, the JSON library and Google Test are parsed and their
# templates instantiated once per batch rather than once per file. Test files therefore keep the
# names of their file-local helpers apart (or share them through their fixture's header).
# Called once at the end of the top-level CMakeLists, so that test executables added anywhere
# are covered.
set(QB_TEST_UNITY_BATCH 16 CACHE STRING "Source files per unity batch of a test executable")

function(qb_unity_build_tests directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND "qbtesting" IN_LIST libraries)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QB_TEST_UNITY_BATCH})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    qb_unity_build_tests(${subdirectory})
  endforeach()
endfunction()
