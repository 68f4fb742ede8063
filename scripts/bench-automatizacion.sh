#!/usr/bin/env bash
# Times the editor's automation end to end through the bus: the cold start of "QNEditor
# -Automation" to its first object, and ElaborarDocumento of templates of 100, 1,000 and 10,000
# QNVars variables of mixed kinds on SQLite. Builds first; extra arguments replace the sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
build=${BUILD_DIR:-build}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000 10000)
for n in "${sizes[@]}"; do
  /usr/bin/python3 editor/tests/cliente_automatizacion.py --bench "$n" \
    --editor "$build/editor/QNEditor" --regsvr "$build/platform/com/tools/qnregsvr" \
    --radidar "$build/radidar/libradidar.so" \
    --script "$build/platform/script/libqnscriptcontrol.so" \
    --sql shared/qnvars/sqlite.sql
done
