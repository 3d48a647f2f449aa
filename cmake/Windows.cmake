# The Windows programs' resources: manifest (UTF-8 code page, DPI), version
# and the desktop tool's icon, cut from packaging/rp58win.svg when
# rsvg-convert is there. The desktop tool is a window program (no console).
set(RP58_WIN_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)
set(RP58_WIN_OUT ${CMAKE_BINARY_DIR}/packaging/windows)
enable_language(RC)

find_program(RP58_RSVG rsvg-convert)
find_package(Python3 COMPONENTS Interpreter QUIET)
set(RP58_WIN_ICON "")
if(RP58_RSVG AND Python3_Interpreter_FOUND)
  set(RP58_WIN_ICON ${RP58_WIN_OUT}/rp58win.ico)
  set(pngs)
  foreach(size 16 24 32 48 256)
    list(APPEND pngs ${RP58_WIN_OUT}/rp58win-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${RP58_WIN_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RP58_WIN_OUT}
    COMMAND ${RP58_RSVG} -w 16 -h 16 -o ${RP58_WIN_OUT}/rp58win-16.png ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg
    COMMAND ${RP58_RSVG} -w 24 -h 24 -o ${RP58_WIN_OUT}/rp58win-24.png ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg
    COMMAND ${RP58_RSVG} -w 32 -h 32 -o ${RP58_WIN_OUT}/rp58win-32.png ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg
    COMMAND ${RP58_RSVG} -w 48 -h 48 -o ${RP58_WIN_OUT}/rp58win-48.png ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg
    COMMAND ${RP58_RSVG} -w 256 -h 256 -o ${RP58_WIN_OUT}/rp58win-256.png ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg
    COMMAND ${Python3_EXECUTABLE} ${RP58_WIN_PACKAGING}/make_ico.py ${RP58_WIN_ICON} ${pngs}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/rp58win.svg ${RP58_WIN_PACKAGING}/make_ico.py
    COMMENT "Windows icon from rp58win.svg"
    VERBATIM)
  add_custom_target(rp58-win-icon DEPENDS ${RP58_WIN_ICON})
else()
  message(STATUS "Windows icon: no rsvg-convert (Debian: librsvg2-bin); the programs have none")
endif()

function(rp58_windows_resources target description with_icon)
  set(RP58_RC_NAME ${target})
  set(RP58_RC_DESCRIPTION "${description}")
  set(RP58_RC_MANIFEST ${RP58_WIN_PACKAGING}/rp58win.manifest)
  set(RP58_RC_ICON "")
  if(with_icon AND RP58_WIN_ICON)
    set(RP58_RC_ICON "IDI_ICON1 ICON \"${RP58_WIN_ICON}\"")
  endif()
  configure_file(${RP58_WIN_PACKAGING}/version.rc.in ${RP58_WIN_OUT}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${RP58_WIN_OUT}/${target}.rc)
  set_source_files_properties(${RP58_WIN_OUT}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${RP58_RC_MANIFEST}")
  if(with_icon AND RP58_WIN_ICON)
    add_dependencies(${target} rp58-win-icon)
    set_property(SOURCE ${RP58_WIN_OUT}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${RP58_WIN_ICON})
  endif()
endfunction()

if(TARGET rp58win)
  rp58_windows_resources(rp58win "RP58Win for KR-416/418" ON)
  set_target_properties(rp58win PROPERTIES WIN32_EXECUTABLE ON)
endif()
if(TARGET rp58-cli)
  rp58_windows_resources(rp58-cli "RP58Win command-line tool" OFF)
endif()
