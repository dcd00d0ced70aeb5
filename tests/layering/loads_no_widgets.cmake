# cmake -DBINARY=FILE -P loads_no_widgets.cmake: fails when FILE, or a shared library it loads,
# needs Qt Widgets or Qt Print Support.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${BINARY}
  RESOLVED_DEPENDENCIES_VAR loaded UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
  message(FATAL_ERROR "${BINARY}: cannot find ${unresolved}")
endif()
list(FILTER loaded INCLUDE REGEX "/libQt6(Widgets|PrintSupport)\\.so")
if(loaded)
  message(FATAL_ERROR "${BINARY} loads ${loaded}")
endif()
message(STATUS "${BINARY} loads no Qt Widgets")
