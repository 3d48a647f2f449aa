# Installed layout: rp58-cli and rp58-radiosim in bin/; the desktop tool in
# libexec/, started by the launcher bin/rp58win in its settings folder; band
# templates, desktop entry, AppStream metainfo, icon, the MIME type of *.P58
# documents, manual pages (English and Chinese), copyright and changelog
# under share/; the udev rule for the programming cables' adapters under
# lib/udev/rules.d. CPack makes a .deb of it.
set(RP58_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

foreach(program rp58-cli rp58-radiosim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET rp58win)
  install(TARGETS rp58win RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
  file(RELATIVE_PATH RP58_LAUNCHED_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBEXECDIR}/rp58win)
  configure_file(${RP58_PACKAGING}/rp58win-launcher.sh
                 ${CMAKE_CURRENT_BINARY_DIR}/packaging/rp58win @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/rp58win
          DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(TARGET rp58-templates)
  install(FILES ${RP58_TEMPLATE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/rp58win)
endif()

# The desktop entry's name is the application id that software centres and
# the window manager know the tool by.
set(RP58_APP_ID io.github.rp58win.rp58win)
install(FILES ${RP58_PACKAGING}/${RP58_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RP58_PACKAGING}/${RP58_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# udev reads rules from /usr/lib/udev whatever the library folder is.
install(FILES ${RP58_PACKAGING}/60-rp58win.rules DESTINATION lib/udev/rules.d)
install(FILES ${RP58_PACKAGING}/rp58win.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${RP58_PACKAGING}/rp58win-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME rp58win.xml)

# Manual pages and the changelog, compressed as Debian wants them (gzip -9n:
# no name or time stamp, so the package is reproducible).
find_program(RP58_GZIP gzip REQUIRED)
set(RP58_GZIPPED)
function(rp58_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${RP58_GZIP} ${source} ${output}
    DEPENDS ${source} VERBATIM)
  set(RP58_GZIPPED ${RP58_GZIPPED} ${output} PARENT_SCOPE)
endfunction()

set(RP58_DOC_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)
foreach(page rp58win rp58-cli rp58-radiosim)
  rp58_gzip(${RP58_PACKAGING}/man/${page}.1 ${RP58_DOC_OUT}/${page}.1.gz)
  rp58_gzip(${RP58_PACKAGING}/man/zh_CN/${page}.1 ${RP58_DOC_OUT}/${page}.zh_CN.1.gz)
  install(FILES ${RP58_DOC_OUT}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${RP58_DOC_OUT}/${page}.zh_CN.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1 RENAME ${page}.1.gz)
endforeach()
rp58_gzip(${RP58_PACKAGING}/changelog ${RP58_DOC_OUT}/changelog.gz)
add_custom_target(rp58-package-docs ALL DEPENDS ${RP58_GZIPPED})
install(FILES ${RP58_DOC_OUT}/changelog.gz ${RP58_PACKAGING}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rp58win)

# As Debian's strip does: the compiler's .comment notes go (lintian asks).
if(CMAKE_OBJCOPY)
  install(CODE "
    foreach(program ${CMAKE_INSTALL_BINDIR}/rp58-cli ${CMAKE_INSTALL_BINDIR}/rp58-radiosim
                    ${CMAKE_INSTALL_LIBEXECDIR}/rp58win)
      set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\")
      if(EXISTS \"\${installed}\" AND NOT IS_SYMLINK \"\${installed}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${installed}\")
      endif()
    endforeach()")
endif()
# The one pedantic tag that does not apply, with its reason.
install(FILES ${RP58_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME rp58win)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rp58win)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "RP58Win developers <rp58win-dev@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming tool for the KR-416 and KR-418 handheld radios")
set(CPACK_PACKAGE_DESCRIPTION "RP58Win reads, edits, prints and writes the memory of KR-416 and
KR-418 radios through the programming cable on a serial port, in Chinese
or English. The package also holds rp58-cli, a command-line tool for the
documents and the radio, and rp58-radiosim, a virtual radio for trying
both without hardware.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Library dependencies come from dpkg-shlibdeps; the fonts are needed for the
# Chinese texts and the fixed-pitch report, Qt's translations for Qt's own
# texts (buttons, file and print dialogs) in Chinese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei, fonts-liberation, qt6-translations-l10n, shared-mime-info, desktop-file-utils, zlib1g")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${RP58_PACKAGING}/postinst ${RP58_PACKAGING}/postrm)
include(CPack)
