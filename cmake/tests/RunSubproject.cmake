# cmake -DQN_SOURCE=<suite> -DWORK=<folder> [-DGENERATOR=..] [-DLAUNCHER=..] -P RunSubproject.cmake
# Configures the outside project of subproject/ (which adds the suite with add_subdirectory and
# its tests off), builds its program and runs it.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}\n${err}")
  endif()
endfunction()

set(options -DQN_SOURCE=${QN_SOURCE} -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCHMARKS=OFF)
if(GENERATOR)
  list(APPEND options -G ${GENERATOR})
endif()
if(LAUNCHER)
  list(APPEND options -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run(${CMAKE_COMMAND} -S ${QN_SOURCE}/cmake/tests/subproject -B ${WORK} ${options})
run(${CMAKE_COMMAND} --build ${WORK} --target usa_qneditor)
run(${WORK}/usa_qneditor)
