#!/usr/bin/env bash
# Writes the pictures of docs/screenshots from the built programs, on Qt's offscreen platform and
# with settings of their own, so that the pictures do not depend on the machine's: the editor's
# view, the main window with a document, each drop-down popup and the editor's dialogs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build}
sandbox=$(mktemp -d /tmp/qn-capturas.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{home,config,data,cache,runtime} docs/screenshots
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache" XDG_RUNTIME_DIR="$sandbox/runtime"
export QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1 LANG=es_CR.UTF-8
cmake --build "$build" -j 8 --target editor_view_capturas editor_dialogs_capturas \
  editor_dialogs_capturas_documento editor_dialogs_capturas_hipervinculo editor_dialogs_capturas_campos \
  editor_dialogs_capturas_herramientas editor_datos editor_firmas_capturas QNEditorCapturas
mkdir -p docs/screenshots
"$build/editor/view/editor_view_capturas" "$root/docs/screenshots"
"$build/editor/dialogs/editor_dialogs_capturas" "$root/docs/screenshots"
"$build/editor/dialogs/editor_dialogs_capturas_documento" "$root/docs/screenshots"
"$build/editor/dialogs/editor_dialogs_capturas_hipervinculo" "$root/docs/screenshots"
"$build/editor/dialogs/editor_dialogs_capturas_campos" "$root/docs/screenshots"
"$build/editor/dialogs/editor_dialogs_capturas_herramientas" "$root/docs/screenshots" "$build/editor"
"$build/editor/document/editor_firmas_capturas" "$root/docs/screenshots"
dbus-run-session -- "$build/editor/QNEditorCapturas" "$root/docs/screenshots"
