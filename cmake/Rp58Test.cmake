# rp58_add_test(NAME name SOURCES ... [LIBS ...] [LABELS ...] [COST n] [GUI])
# One GoogleTest executable, registered test by test with CTest. COST (the
# CTest property) starts long tests first, so that a parallel run does not
# end waiting on one of them.
# GUI tests run on the offscreen platform.
function(rp58_add_test)
  cmake_parse_arguments(T "GUI" "NAME;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_GUI AND NOT TARGET rp58gui)
    return()
  endif()
  # The Windows build has no virtual radio in-process (it needs a
  # pseudo-terminal): those tests run natively, and the Windows serial path
  # is tested against the native radio by tests/windows/.
  if(WIN32)
    foreach(lib IN LISTS T_LIBS)
      if(lib STREQUAL "rp58radiosim")
        return()
      endif()
    endforeach()
    # Test files whose fixtures need POSIX (FIFOs, devices, links, forks,
    # permissions, pseudo-terminals: the POSIX headers or the file helpers
    # of tests/support) stay Linux-only; Windows code is tested in
    # tests/windows/.
    set(kept)
    foreach(src IN LISTS T_SOURCES)
      file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${src} text)
      if(text MATCHES "#include [<\"](unistd|fcntl|signal|grp|pwd|poll|termios|dlfcn|netdb|sys/[a-z_]+|support/test_support|radio_sim)\\.h[>\"]")
        continue()
      endif()
      # POSIX calls declared by the standard headers on POSIX only.
      if(text MATCHES "(::|[ \t(!])(setenv|unsetenv|mkfifo|mkstemp|fork|symlink|chmod|getuid|kill)\\(")
        continue()
      endif()
      list(APPEND kept ${src})
    endforeach()
    set(T_SOURCES ${kept})
    if(NOT T_SOURCES)
      return()
    endif()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  # Shared helpers are reached as "support/...".
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(T_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(${T_NAME} PRIVATE rp58gui Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE rp58core)
  endif()
  # An empty LABELS value would vanish from the unquoted list below and
  # shift the properties that follow it.
  set(props)
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(T_GUI)
    list(APPEND props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(T_COST)
    list(APPEND props COST ${T_COST})
  endif()
  # Reads kept by the transfers under test go to the build tree, never into
  # the user's own archive.
  list(APPEND props ENVIRONMENT_MODIFICATION
       "XDG_DATA_HOME=set:${CMAKE_CURRENT_BINARY_DIR}/xdg-data")
  if(CMAKE_CROSSCOMPILING)
    # One Wine process per executable, not one per test: starting a Windows
    # program under Wine costs a good part of a second.
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${T_NAME} PROPERTIES ${props})
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ${props})
  endif()
endfunction()
