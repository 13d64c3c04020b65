; The Windows installer of the finder and the command-line tool. scripts/build-windows.sh runs
; makensis with DEFINES (the names and version CMake wrote), DEPLOY (the program folder) and
; OUTFILE. Installs for the current user (no administrator rights) or for all users; the
; uninstaller is listed in Apps / Add or Remove Programs.
; A 64-bit installer, as the programs are: Program Files and the registry without redirection.
Target amd64-unicode
!include "${DEFINES}"
!include LogicLib.nsh
!include Sections.nsh

!define APP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\IpcamFinder"
!define FIREWALL_RULE_FINDER "${PRODUCT_NAME}"
!define FIREWALL_RULE_CLI "${PRODUCT_NAME} (command line)"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT_NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${APP_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${APP_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_FUNCTION InstallModeChanged
!include MultiUser.nsh
!include MUI2.nsh

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT_NAME} ${VERSION}"
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT_NAME} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

Section "-Programs" SecPrograms
  SetOutPath "$INSTDIR"
  File /r "${DEPLOY}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT_NAME}.lnk" "$INSTDIR\ipcam-finder.exe"

  WriteRegStr SHCTX "${APP_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${APP_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${APP_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${APP_KEY}" "DisplayIcon" "$INSTDIR\ipcam-finder.exe"
  WriteRegStr SHCTX "${APP_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${APP_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${APP_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${APP_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${APP_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${APP_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${APP_KEY}" "EstimatedSize" $0
SectionEnd

; The finder and the tool receive camera replies on UDP ports; without a rule Windows Firewall
; asks on the first start. Adding a rule needs administrator rights: all-users installs only.
Section "Allow camera replies through Windows Firewall" SecFirewall
  ${If} $MultiUser.InstallMode == AllUsers
    nsExec::ExecToLog 'netsh advfirewall firewall add rule name="${FIREWALL_RULE_FINDER}" dir=in action=allow protocol=UDP profile=domain,private program="$INSTDIR\ipcam-finder.exe" enable=yes'
    Pop $0
    nsExec::ExecToLog 'netsh advfirewall firewall add rule name="${FIREWALL_RULE_CLI}" dir=in action=allow protocol=UDP profile=domain,private program="$INSTDIR\ipcam-cli.exe" enable=yes'
    Pop $1
    ${If} $0 == 0
    ${AndIf} $1 == 0
      WriteRegDWORD SHCTX "${APP_KEY}" "FirewallRules" 1
    ${Else}
      DetailPrint "Windows Firewall did not take the rules ($0, $1): Windows asks on the first start."
    ${EndIf}
  ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecFirewall} "Inbound UDP rules for ipcam-finder.exe and ipcam-cli.exe on private and domain networks, so that Windows does not ask on the first start. Only for an install for all users."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Called by MultiUser whenever the install mode is set: the firewall rules only for all users.
Function InstallModeChanged
  ${If} $MultiUser.InstallMode == AllUsers
    !insertmacro ClearSectionFlag ${SecFirewall} ${SF_RO}
    !insertmacro SelectSection ${SecFirewall}
  ${Else}
    !insertmacro UnselectSection ${SecFirewall}
    !insertmacro SetSectionFlag ${SecFirewall} ${SF_RO}
  ${EndIf}
FunctionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section Uninstall
  ReadRegDWORD $0 SHCTX "${APP_KEY}" "FirewallRules"
  ${If} $0 == 1
    nsExec::ExecToLog 'netsh advfirewall firewall delete rule name="${FIREWALL_RULE_FINDER}" program="$INSTDIR\ipcam-finder.exe"'
    Pop $0
    nsExec::ExecToLog 'netsh advfirewall firewall delete rule name="${FIREWALL_RULE_CLI}" program="$INSTDIR\ipcam-cli.exe"'
    Pop $0
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
  ; Only what the installer put there: a folder the user chose may hold other files.
  !include "${DEFINES_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${APP_KEY}"
  ; The settings (HKEY_CURRENT_USER\Software\Tolvane) stay for a later install.
SectionEnd
