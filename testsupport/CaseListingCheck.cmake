# Fails where CTest lists a parameterized test with its case as Google Test's raw bytes
# ("GetParam() = 64-byte object <D1-6D ...>"), as it does for a case type without a printer: such
# a case cannot be told from its listing or its failure. CasePrinting.hpp gives a case a printer.
#
#   cmake -D CTEST=<ctest> -D BUILD_DIR=<build folder> -P CaseListingCheck.cmake
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -N OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR} (${result})")
endif()
# Without any printed case the listing holds no parameterized test, and nothing is checked.
if(NOT listing MATCHES "GetParam\\(\\) = ")
  message(FATAL_ERROR "the listing of ${BUILD_DIR} shows no parameterized test:\n${listing}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*-byte object[^\n]*" asBytes "${listing}")
if(asBytes)
  string(REPLACE ";" "\n" asBytes "${asBytes}")
  message(FATAL_ERROR "tests whose case shows as bytes, for want of a printer:\n${asBytes}")
endif()
