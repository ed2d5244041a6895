# Plays every level solution in tests/levels/ and checks that every level of the
# registry has one. Run by CTest as "level_solutions".
execute_process(COMMAND ${TOLVARY} --headless --check-solutions ${SRC}/tests/levels
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level solutions failed")
endif()
