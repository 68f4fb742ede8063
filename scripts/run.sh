#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor; "scripts/run.sh QNVars" starts the
# variables administration program instead, "scripts/run.sh QNComTest" the automation test client. The other arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/crear-qnvars.sh
build=${BUILD_DIR:-build}
if [ "${1:-}" = QNVars ]; then
  shift
  # The script test creates the Script Control by its program identifier and the format test
  # the formatting library by its class, as the installation registers them.
  "$build/platform/com/tools/qnregsvr" "$build/platform/script/libqnscriptcontrol.so" >/dev/null
  "$build/platform/com/tools/qnregsvr" "$build/radidar/libradidar.so" >/dev/null
  exec "$build/vars-admin/app/QNVars" "$@"
fi
# The suite's own import converter (plain text and HTML) lies beside the executable; registering
# it, as its installer would, lists it at start-up and in the open dialog.
"$build/platform/converters/qnregconv" "$build/editor/libqnconvtexto.so" "Texto y HTML" "txt htm html"
# The editor formats values through Radidar and runs variable scripts in the Script Control, both
# created through the class registry, as the installation registers them.
"$build/platform/com/tools/qnregsvr" "$build/radidar/libradidar.so" >/dev/null
"$build/platform/com/tools/qnregsvr" "$build/platform/script/libqnscriptcontrol.so" >/dev/null
if [ "${1:-}" = QNComTest ]; then
  shift
  # The window's buttons create the editor's object through the bus, which starts the editor
  # built here, registered as its installation registers it.
  "$build/comtest/comtest_captura" --registrar "$(realpath "$build/editor/QNEditor")"
  exec "$build/comtest/QNComTest" "$@"
fi
exec "$build/editor/QNEditor" "$@"
