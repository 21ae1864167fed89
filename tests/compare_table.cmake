# Regenerates the conversion table and compares it with the committed one:
# cmake -DPYTHON=... -DSCRIPT=gen_conversion_table.py -DTABLE=... -DOUT=... -P compare_table.cmake
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${result})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${TABLE}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${TABLE} is not what ${SCRIPT} generates; regenerate it")
endif()
