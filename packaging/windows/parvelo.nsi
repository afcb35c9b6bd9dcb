; The Windows installer: Program Files, a Start-menu shortcut, an uninstaller that
; Add/Remove Programs knows; /S installs and uninstalls silently. Over an earlier install it
; upgrades in place, in that install's folder; it closes a running Parvelo first; it never
; replaces a newer version silently; a silent install that could not write a file ends
; with exit status 2.
; makensis -DVERSION=… -DVERSION4=… -DFILES=<folder> -DICON=<icon.ico> -DOUTFILE=<setup.exe>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "WordFunc.nsh"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenar.Parvelo"
!define DEFAULT_DIR "$PROGRAMFILES64\Tolvenar\Parvelo"
; The class of the program's main window, to find it running.
!define WINDOW_CLASS "ParveloMain"

Name "Parvelo"
OutFile "${OUTFILE}"
InstallDir "${DEFAULT_DIR}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
BrandingText "Tolvenar Parvelo V${VERSION}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Tolvenar Parvelo"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "LED电子屏预算工具 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "Tolvenar"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "MIT License"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"

Function .onInit
    SetRegView 64
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ; An earlier install's folder, unless /D named another.
    ${If} $0 != ""
    ${AndIf} $INSTDIR == "${DEFAULT_DIR}"
        StrCpy $INSTDIR $0
    ${EndIf}
    ; A newer version stays, unless the user says otherwise.
    ${If} $1 != ""
        ${VersionCompare} $1 "${VERSION}" $2
        ${If} $2 == 1
            ${If} ${Silent}
                SetErrorLevel 3
                Quit
            ${EndIf}
            MessageBox MB_YESNO|MB_ICONQUESTION "已安装较新的版本 $1。要用 ${VERSION} 替换它吗？" \
                IDYES keep_going
            SetErrorLevel 3
            Quit
            keep_going:
        ${EndIf}
    ${EndIf}
FunctionEnd

; A running Parvelo holds its file: it is asked to close (silently, or once the user
; agrees), and waited for. The installer and the uninstaller each have it.
!macro CLOSE_RUNNING_PROGRAM un
Function ${un}CloseRunningProgram
    FindWindow $0 "${WINDOW_CLASS}"
    ${If} $0 == 0
        Return
    ${EndIf}
    ${IfNot} ${Silent}
        MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Parvelo 正在运行。按“确定”关闭它并继续。" \
            IDOK close_it
        Quit
        close_it:
    ${EndIf}
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    StrCpy $1 0
    ${DoUntil} $0 == 0
        ${If} $1 >= 50
            ${Break}
        ${EndIf}
        Sleep 100
        FindWindow $0 "${WINDOW_CLASS}"
        IntOp $1 $1 + 1
    ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_PROGRAM ""
!insertmacro CLOSE_RUNNING_PROGRAM "un."

Section "Parvelo"
    SetShellVarContext all
    Call CloseRunningProgram
    ; The folders this install makes, deepest first, so that the uninstaller removes them
    ; once they are empty; an upgrade, which makes none, keeps the list of the first install.
    StrCpy $R0 "$INSTDIR"
    StrCpy $R1 0
    ${DoUntil} ${FileExists} "$R0\*.*"
        WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedFolder$R1" "$R0"
        IntOp $R1 $R1 + 1
        ${GetParent} "$R0" $R0
        ${IfThen} $R0 == "" ${|} ${ExitDo} ${|}
    ${Loop}
    SetOutPath "$INSTDIR"
    ClearErrors
    File "${FILES}\parvelo.exe"
    File "${FILES}\readme.txt"
    File "${FILES}\LICENSE.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; A file skipped is a failed install, said by the exit status; nothing is registered.
    ${If} ${Errors}
        SetErrorLevel 2
        Abort
    ${EndIf}
    CreateShortCut "$SMPROGRAMS\Parvelo.lnk" "$INSTDIR\parvelo.exe" "" "$INSTDIR\parvelo.exe" 0 \
        SW_SHOWNORMAL "" "LED电子屏预算工具"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Parvelo LED电子屏预算工具"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tolvenar"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parvelo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Call un.CloseRunningProgram
    ; A program that cannot be removed fails the uninstall, said by the exit status: the
    ; entry and the shortcut stay, so that it can be tried again.
    Delete "$INSTDIR\parvelo.exe"
    ${If} ${FileExists} "$INSTDIR\parvelo.exe"
        SetErrorLevel 2
        Abort
    ${EndIf}
    Delete "$SMPROGRAMS\Parvelo.lnk"
    Delete "$INSTDIR\readme.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.." ; the maker's folder, when nothing else is in it
    ; The folders the install made, when nothing else is in them.
    StrCpy $R1 0
    ${Do}
        ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "CreatedFolder$R1"
        ${IfThen} $R0 == "" ${|} ${ExitDo} ${|}
        RMDir "$R0"
        IntOp $R1 $R1 + 1
    ${Loop}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
