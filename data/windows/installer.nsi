; Gridmoor's Windows installer, for makensis 3 (Debian's nsis):
;
;   makensis -V2 -DVERSION=1.0 -DVERSION4=1.0.0.0 -DGRIDMOOR_EXE=build/gridmoor.exe \
;     -DGRIDMOOR_README=README.md -DGRIDMOOR_LICENSE=LICENSE \
;     -DGRIDMOOR_ICON=build/windows/gridmoor.ico \
;     -DOUTFILE=build/gridmoor-1.0-setup.exe data/windows/installer.nsi
;
; (cmake/WindowsPackage.cmake runs it so, as the windows-installer target,
; with the version of CMakeLists.txt's project().) Paths are taken as given,
; relative ones from the folder makensis runs in.
;
; The setup installs for the current user (the default, into
; %LOCALAPPDATA%\Programs\Gridmoor, registered under HKCU) with no
; administrator rights, or for all users (into Program Files\Gridmoor, under
; HKLM) when it runs as an administrator. Interactively an administrator
; chooses on the first page; in silent mode /AllUsers or /CurrentUser chooses:
;   gridmoor-1.0-setup.exe /S [/AllUsers | /CurrentUser] [/D=FOLDER]
; It puts gridmoor.exe, README.md, LICENSE.txt and uninstall.exe in the
; folder, a "Gridmoor" shortcut in the Start menu, and the entry in Apps &
; features. uninstall.exe (/S for silent) removes exactly those, the folders
; the setup created for them when they are left empty, and the registry key
; it wrote. An administrator may have both installations at once; each
; uninstaller removes its own (the one whose folder it is in) and leaves the
; other.
;
; Neither touches a file while Gridmoor runs, or while the game's file cannot
; be changed: both say which and ask the player to see to it first. The
; uninstaller removes the entry and the shortcut last, only once every file
; it installed is gone, so that it can always be run again.
; Exit codes (README.md's Windows section lists them for players):
;   0 done; 1 cancelled by the player; 2 stopped by an error (NSIS's own);
;   3 Gridmoor is running (silent mode, or the player chose Cancel): nothing
;     was changed; 4 the uninstaller could not remove some files: they, the
;     uninstaller, the shortcut and the entry stay; 5 all users asked for
;     without administrator rights; 6 the installed game's file cannot be
;     replaced or removed (held by another program, read-only, no rights):
;     nothing was changed.
; tests/windows/check-installer.sh and wine_setup.py check all of this
; under Wine.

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

!insertmacro NEED VERSION
!insertmacro NEED VERSION4
!define PRODUCT "Gridmoor"
; The name in LICENSE's copyright line.
!define PUBLISHER "The Gridmoor developers"
!define EXE "gridmoor.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridmoor"
!define UNINST_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
; The named mutex a running game holds (game/Platform.cpp, RunningMark).
!define RUNNING_MUTEX "Gridmoor.Running"
!define EXIT_RUNNING 3
!define EXIT_FILES_LEFT 4
!define EXIT_NO_RIGHTS 5
!define EXIT_FILE_HELD 6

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
; MultiUser offers the all-users choice only at its "Highest" level, but
; that level's manifest has Windows ask every administrator for elevation,
; even for a per-user install: the manifest asks for none (below), and an
; administrator who wants all users runs the setup as one.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INIT_FUNCTIONQUIT QuitWithoutRights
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
RequestExecutionLevel user
; A file that cannot be written stops the setup rather than being skipped:
; an old program with a new entry would be worse.
AllowSkipFiles off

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

Function QuitWithoutRights
  SetErrorLevel ${EXIT_NO_RIGHTS}
  Quit
FunctionEnd

; Returns once nothing stands in the way of the game's file: while something
; does, says what and asks the player to deal with it and retry; quits when
; they cancel (silent mode: at once). Two cases, told apart because the
; remedies differ:
;   - Gridmoor runs in this session (its mutex): EXIT_RUNNING.
;   - the game file in $INSTDIR cannot be opened for writing: EXIT_FILE_HELD,
;     naming the file and Windows' reason. A sharing violation is a program
;     holding it (an older copy or one in another session of the game,
;     which Windows keeps from being written, or a scanner); anything else
;     (a read-only file, no rights) is not a running game.
; VERB is what the setup or the uninstaller would do to the file.
!macro ASK_TO_CLOSE_GAME UN VERB
Function ${UN}AskToCloseGame
  ${Do}
    StrCpy $R0 ""
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p.R1'
    ${If} $R1 P<> 0
      System::Call 'kernel32::CloseHandle(p R1)'
      StrCpy $R0 "${PRODUCT} is running. Close it, then choose Retry."
      StrCpy $R3 ${EXIT_RUNNING}
    ${ElseIf} ${FileExists} "$INSTDIR\${EXE}"
      ; GENERIC_WRITE, shared with nobody, OPEN_EXISTING; the error with ?e.
      ; A handle as an int: handles keep to 32 bits, and INVALID_HANDLE_VALUE
      ; reads as -1 then.
      System::Call 'kernel32::CreateFileW(w "$INSTDIR\${EXE}", i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) i.R1 ?e'
      Pop $R2
      ${If} $R1 <> -1
        System::Call 'kernel32::CloseHandle(i R1)'
      ${ElseIf} $R2 = 32
        StrCpy $R0 "$INSTDIR\${EXE} cannot be ${VERB}: another program is using it (${PRODUCT} running for another user, or a virus scanner). Close that program, then choose Retry."
        StrCpy $R3 ${EXIT_FILE_HELD}
      ${Else}
        ; FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS
        System::Call 'kernel32::FormatMessageW(i 0x1200, p 0, i R2, i 0, w .R4, i ${NSIS_MAX_STRLEN}, p 0) i.R5'
        ${If} $R5 = 0
          StrCpy $R4 "Windows error $R2."
        ${EndIf}
        StrCpy $R0 "$INSTDIR\${EXE} cannot be ${VERB}: $R4$\r$\nMake sure you may change it and it is not read-only, then choose Retry."
        StrCpy $R3 ${EXIT_FILE_HELD}
      ${EndIf}
    ${EndIf}
    ${If} $R0 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0" /SD IDCANCEL IDRETRY retry
    SetErrorLevel $R3
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro ASK_TO_CLOSE_GAME "" replaced
!insertmacro ASK_TO_CLOSE_GAME "un." removed

Function .onInit
  ; MultiUser sets $INSTDIR for the mode; a folder given with /D wins.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
  Call AskToCloseGame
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
      SetErrorLevel ${EXIT_NO_RIGHTS}
      Quit
    ${EndIf}
    StrCpy $OwnsEntry 1
  ${EndIf}
  StrCpy $INSTDIR $UninstallerFolder
  Call un.AskToCloseGame
FunctionEnd

Section "Gridmoor" SecGame
  SectionIn RO
  ; Again: the folder may have changed, or the game started, since .onInit.
  Call AskToCloseGame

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
  StrCpy $4 $3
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
  ; .txt, so that a double-click opens it.
  File "/oname=LICENSE.txt" "${GRIDMOOR_LICENSE}"
  ; Earlier setups installed it without the extension.
  ${If} $4 == $INSTDIR
    Delete "$INSTDIR\LICENSE"
  ${EndIf}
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

; REMOVE PATH: deletes a file the setup installed, adding its name to $R9
; when it is still there.
!macro REMOVE FILE
  Delete "${FILE}"
  ${If} ${FileExists} "${FILE}"
    StrCpy $R9 "$R9$\r$\n${FILE}"
  ${EndIf}
!macroend

; Everything goes before the entry and the shortcut do, so that the
; uninstaller is still there to run again when something stays.
Section "Uninstall"
  ; Again: the game may have started while the first page was shown.
  Call un.AskToCloseGame
  StrCpy $R9 ""
  !insertmacro REMOVE "$INSTDIR\${EXE}"
  !insertmacro REMOVE "$INSTDIR\README.md"
  !insertmacro REMOVE "$INSTDIR\LICENSE.txt"
  ; The running copy is a temporary one: NSIS copies the uninstaller away
  ; first, so it can remove itself and its folder.
  ${If} $R9 == ""
    !insertmacro REMOVE "$INSTDIR\${UNINSTALLER}"
  ${EndIf}
  ${If} $OwnsEntry == 1
  ${AndIf} $R9 == ""
    !insertmacro REMOVE "$SMPROGRAMS\${PRODUCT}.lnk"
  ${EndIf}
  ${If} $R9 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "These files of ${PRODUCT} could not be removed:$R9$\r$\n$\r$\nClose any program that uses them, then uninstall ${PRODUCT} again: it stays in Apps & features until then." /SD IDOK
    SetErrorLevel ${EXIT_FILES_LEFT}
    Quit
  ${EndIf}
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

  DeleteRegKey SHCTX "${UNINST_KEY}"
  ${If} $1 == "1"
    DeleteRegKey /ifempty SHCTX "${UNINST_PARENT}"
  ${EndIf}
SectionEnd
