; The RP58Win installer (NSIS 3, made by scripts/build-windows.sh):
;   makensis -DVERSION=1.01 -DSTAGE=<folder of the zip's files> -DICON=<rp58win.ico>
;            -DFILELIST=<uninstall-files.nsh> -DOUTFILE=<setup.exe> rp58win.nsi
; (FILELIST: the Delete and RMDir lines for the staged files, made by the
; build script, so that the uninstaller removes exactly what was installed.)
; A per-user install, no administrator rights needed: the programs go to
; %LOCALAPPDATA%\Programs\RP58Win, the Start-menu entry starts the tool in
; %APPDATA%\RP58Win (where it keeps RP58Win.ini), *.P58 documents open in the
; tool, and the uninstaller removes all of it but the user's settings and
; documents. Chinese and English.
; A 64-bit installer: the programs are 64-bit, and Wine without its 32-bit
; part (Debian's wine64 alone) runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE | ICON | FILELIST
  !error "STAGE, ICON and FILELIST must be defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "rp58win-${VERSION}-windows-x86_64-setup.exe"
!endif

!define APP "RP58Win"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\RP58Win"
!define PROG_ID "RP58.Document"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\RP58Win"
InstallDirRegKey HKCU "Software\RP58Win" "InstallDir"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\RP58Win"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunTool

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the default: Chinese, as the tool's own.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString ShortcutName ${LANG_SIMPCHINESE} "RP58Win 写频软件"
LangString ShortcutName ${LANG_ENGLISH} "RP58Win programming tool"
LangString UninstallName ${LANG_SIMPCHINESE} "卸载 RP58Win"
LangString UninstallName ${LANG_ENGLISH} "Uninstall RP58Win"

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The tool in its settings folder, as the Start-menu entry starts it.
Function RunTool
  SetOutPath "$APPDATA\RP58Win"
  Exec '"$INSTDIR\rp58win.exe"'
FunctionEnd

Section "RP58Win"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\RP58Win" "InstallDir" "$INSTDIR"

  ; The working folder of the Start-menu entry holds RP58Win.ini.
  CreateDirectory "$APPDATA\RP58Win"
  CreateDirectory "$SMPROGRAMS\RP58Win"
  SetOutPath "$APPDATA\RP58Win"
  CreateShortCut "$SMPROGRAMS\RP58Win\$(ShortcutName).lnk" "$INSTDIR\rp58win.exe" "" "$INSTDIR\rp58win.exe" 0
  CreateShortCut "$SMPROGRAMS\RP58Win\$(UninstallName).lnk" "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"

  ; *.P58 documents: the type id and name of the document template.
  WriteRegStr HKCU "Software\Classes\.P58" "" "${PROG_ID}"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}" "" "RP58 Document"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\DefaultIcon" "" '"$INSTDIR\rp58win.exe",0'
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\rp58win.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "RP58Win ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "RP58Win developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\rp58win.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\RP58Win\*.lnk"
  RMDir "$SMPROGRAMS\RP58Win"

  ; The association goes only while it is still ours.
  ReadRegStr $0 HKCU "Software\Classes\.P58" ""
  ${If} $0 == "${PROG_ID}"
    DeleteRegKey HKCU "Software\Classes\.P58"
  ${EndIf}
  DeleteRegKey HKCU "Software\Classes\${PROG_ID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The installed files only: what the user made stays (RP58Win.ini and
  ; documents in %APPDATA%\RP58Win, the read archive in %LOCALAPPDATA%\rp58win).
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\RP58Win"
SectionEnd
