# Installed layout: programs in bin/, band templates, desktop entry, icon and
# the MIME type of *.P58 documents under share/; CPack makes a .deb of it.
foreach(program rp58win rp58-cli rp58-radiosim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET rp58-templates)
  install(FILES ${RP58_TEMPLATE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/rp58win)
endif()

set(RP58_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
install(FILES ${RP58_PACKAGING}/rp58win.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RP58_PACKAGING}/rp58win.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${RP58_PACKAGING}/rp58win-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME rp58win.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rp58win)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "RP58Win developers <rp58win@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming tool for the KR-416 and KR-418 handheld radios")
set(CPACK_PACKAGE_DESCRIPTION "RP58Win reads, edits, prints and writes the memory of KR-416 and KR-418 \
radios through the programming cable on a serial port, with a command-line tool and a virtual \
radio for trying it without hardware.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies come from dpkg-shlibdeps; the fonts are needed for the
# Chinese texts and the fixed-pitch report.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-liberation, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${RP58_PACKAGING}/postinst ${RP58_PACKAGING}/postrm)
include(CPack)
