# Builds locales privately for the tests: cmake -DLOCALEDEF=... -DLOCPATH=dir
# -DLOCALES="de_DE.UTF-8;ja_JP.UTF-8" -P build_locales.cmake
# Each goes to LOCPATH/<name>, which LOCPATH=dir makes the C library use
# instead of the system's own locales; the system is not changed.
file(MAKE_DIRECTORY "${LOCPATH}")
foreach(locale IN LISTS LOCALES)
  if(EXISTS "${LOCPATH}/${locale}/LC_TIME")
    continue()
  endif()
  string(REGEX REPLACE "\\..*$" "" source "${locale}")
  string(REGEX REPLACE "^[^.]*\\." "" charset "${locale}")
  execute_process(COMMAND "${LOCALEDEF}" -i "${source}" -f "${charset}" "${LOCPATH}/${locale}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "localedef could not build ${locale} (${result})")
  endif()
endforeach()
