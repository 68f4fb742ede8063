#!/usr/bin/env bash
# Pictures of the editor's windows, taken offscreen with a fresh profile: the main window with a
# document, each drop-down popup, the "Nuevo" dialog and the Options dialog, into
# docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" -j 8 --target QNEditorCapturas
perfil=$(mktemp -d)
trap 'rm -rf "$perfil"' EXIT
mkdir -p "$perfil"/{home,config,data,cache,runtime} docs/screenshots
chmod 700 "$perfil/runtime"
env HOME="$perfil/home" XDG_CONFIG_HOME="$perfil/config" XDG_DATA_HOME="$perfil/data" \
  XDG_CACHE_HOME="$perfil/cache" XDG_RUNTIME_DIR="$perfil/runtime" \
  QT_QPA_PLATFORM=offscreen LANG=es_CR.UTF-8 \
  dbus-run-session -- "$BUILD_DIR/editor/QNEditorCapturas" "$PWD/docs/screenshots"
ls docs/screenshots
