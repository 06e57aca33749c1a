; Gridmoor's Windows installer, for makensis 3 (Debian's nsis):
;
;   makensis -V2 -DGRIDMOOR_EXE=build/gridmoor.exe -DGRIDMOOR_README=README.md \
;     -DGRIDMOOR_LICENSE=LICENSE -DGRIDMOOR_ICON=build/windows/gridmoor.ico \
;     -DOUTFILE=build/gridmoor-1.0-setup.exe data/windows/installer.nsi
;
; (cmake/WindowsPackage.cmake runs it so, as the windows-installer target.)
; Paths are taken as given, relative ones from the folder makensis runs in.
;
; The setup installs for the current user (the default, into
; %LOCALAPPDATA%\Programs\Gridmoor, registered under HKCU) or for all users
; (into Program Files\Gridmoor, under HKLM). Interactively an administrator
; chooses on the first page; in silent mode /AllUsers or /CurrentUser chooses:
;   gridmoor-1.0-setup.exe /S [/AllUsers | /CurrentUser] [/D=FOLDER]
; It puts gridmoor.exe, README.md, LICENSE and uninstall.exe in the folder, a
; "Gridmoor" shortcut in the Start menu, and the entry in Apps & features.
; uninstall.exe (/S for silent) removes exactly those, the folders the setup
; created for them when they are left empty, and the registry key it wrote.
; An administrator may have both installations at once; each uninstaller
; removes its own (the one whose folder it is in) and leaves the other.
; tests/windows/check-installer.sh checks all of this under Wine.

; 64-bit only: the game is built for x86_64, and so is the installer, which
; then sees the native registry and Program Files without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all

!macro NEED NAME
  !ifndef ${NAME}
    !error "installer.nsi: give ${NAME} with makensis -D${NAME}=... (see the top of this file)"
  !endif
!macroend
!insertmacro NEED GRIDMOOR_EXE
!insertmacro NEED GRIDMOOR_README
!insertmacro NEED GRIDMOOR_LICENSE
!insertmacro NEED GRIDMOOR_ICON
!insertmacro NEED OUTFILE

!define /ifndef VERSION "1.0"
!define /ifndef VERSION4 "1.0.0.0"
!define PRODUCT "Gridmoor"
; The name in LICENSE's copyright line.
!define PUBLISHER "The Gridmoor developers"
!define EXE "gridmoor.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor"
!define UNINST_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION4}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}. MIT License."

; Per-user by default; per-machine for an administrator who asks for it.
; "Highest" runs the setup with the user's full rights (a UAC prompt for an
; administrator) so that the all-users choice can be offered.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A second install into the same mode goes where the first went.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${GRIDMOOR_ICON}"
!define MUI_UNICON "${GRIDMOOR_ICON}"
!define MUI_ABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The folders above $INSTDIR that the setup creates, deepest first, "|" after
; each; kept in the uninstall key for the uninstaller.
Var CreatedFolders

Function .onInit
  ; MultiUser sets $INSTDIR for the mode; a folder given with /D wins.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

; The uninstaller's own folder, and whether the registry entry of its mode
; names that folder (else the entry is another installation's, and stays).
Var UninstallerFolder
Var OwnsEntry

Function un.onInit
  ; MultiUser's mode functions set $INSTDIR from the registry: keep ours.
  StrCpy $UninstallerFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ; The uninstaller belongs to the installation in its own folder, whatever
  ; the command line says: the entry that names this folder tells the mode.
  StrCpy $OwnsEntry 0
  ReadRegStr $0 HKCU "${UNINST_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINST_KEY}" "InstallLocation"
  ${If} $0 == $UninstallerFolder
    Call un.MultiUser.InstallMode.CurrentUser
    StrCpy $OwnsEntry 1
  ${ElseIf} $1 == $UninstallerFolder
    Call un.MultiUser.InstallMode.AllUsers
    ${If} $MultiUser.InstallMode != "AllUsers"
      MessageBox MB_OK|MB_ICONSTOP "$(^Name) was installed for all users; uninstalling it needs administrator rights." /SD IDOK
      Quit
    ${EndIf}
    StrCpy $OwnsEntry 1
  ${EndIf}
  StrCpy $INSTDIR $UninstallerFolder
FunctionEnd

Section "Gridmoor" SecGame
  SectionIn RO

  ; Note the folders on the way to $INSTDIR that are not there yet.
  StrCpy $CreatedFolders ""
  StrCpy $0 $INSTDIR
  ${Do}
    ${GetParent} $0 $0
    ${If} $0 == ""
    ${OrIf} ${FileExists} "$0\*.*"
      ${Break}
    ${EndIf}
    StrCpy $CreatedFolders "$CreatedFolders$0|"
  ${Loop}
  ; And whether the Uninstall key itself is new (HKCU often has none).
  ClearErrors
  EnumRegKey $1 SHCTX "${UNINST_PARENT}" 0
  ${If} ${Errors}
    StrCpy $2 1
  ${Else}
    StrCpy $2 0
  ${EndIf}
  ; Installed again over itself: what the first time created stays noted.
  ReadRegStr $3 SHCTX "${UNINST_KEY}" "InstallLocation"
  ${If} $3 == $INSTDIR
    ReadRegStr $CreatedFolders SHCTX "${UNINST_KEY}" "UninstallCreatedFolders"
    ReadRegStr $3 SHCTX "${UNINST_KEY}" "UninstallCreatedParentKey"
    ${If} $3 == "1"
      StrCpy $2 1
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=${EXE}" "${GRIDMOOR_EXE}"
  File "/oname=README.md" "${GRIDMOOR_README}"
  File "/oname=LICENSE" "${GRIDMOOR_LICENSE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; Its icon is the program's own (the first icon in gridmoor.exe).
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; Apps & features: HKCU or HKLM by mode (SHCTX follows SetShellVarContext).
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $3
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
  ; For the uninstaller only.
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallCreatedFolders" "$CreatedFolders"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallCreatedParentKey" "$2"
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\${EXE}"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE"
  ; The running copy is a temporary one: NSIS copies the uninstaller away
  ; first, so it can remove itself and its folder.
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Folders go only when empty: anything someone else put there stays.
  RMDir "$INSTDIR"
  ${If} $OwnsEntry != 1
    Return
  ${EndIf}

  ReadRegStr $0 SHCTX "${UNINST_KEY}" "UninstallCreatedFolders"
  ReadRegStr $1 SHCTX "${UNINST_KEY}" "UninstallCreatedParentKey"
  ${Do}
    ${If} $0 == ""
      ${Break}
    ${EndIf}
    ; Cut the first folder off the list.
    StrCpy $2 0
    ${Do}
      StrCpy $3 $0 1 $2
      ${If} $3 == "|"
      ${OrIf} $3 == ""
        ${Break}
      ${EndIf}
      IntOp $2 $2 + 1
    ${Loop}
    StrCpy $3 $0 $2
    IntOp $2 $2 + 1
    StrCpy $0 $0 "" $2
    RMDir "$3"
  ${Loop}

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINST_KEY}"
  ${If} $1 == "1"
    DeleteRegKey /ifempty SHCTX "${UNINST_PARENT}"
  ${EndIf}
SectionEnd
