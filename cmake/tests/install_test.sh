#!/usr/bin/env bash
# Installs the build tree to a fresh prefix and checks that what was installed stands on its own:
# every file is there, the programs load nothing from the build tree, the editor's start-up
# registers the installed paths (type library, file types, desktop entry, MIME package) and the
# registration tool registers the installed in-process servers.
# install_test.sh <build folder> <application folder under the prefix, e.g. lib/qneditor>
set -euo pipefail
build=$(cd "$1" && pwd)
appdir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/qn-instalacion.XXXXXX")
editor_pid=
cleanup() {
  if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefijo
fallos=0
falla() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for f in bin/QNEditor bin/QNVars bin/qnregsvr \
  "$appdir"/QNEditor "$appdir"/QNVars "$appdir"/qnregsvr "$appdir"/QNEditor.tlb \
  "$appdir"/Tesauro.tes "$appdir"/Autocompletar.dat \
  "$appdir"/libradidar.so "$appdir"/libqnscriptcontrol.so "$appdir"/libqnadodb.so \
  share/applications/QNEditor.desktop share/mime/packages/QNEditor.xml \
  share/qneditor/sql/sqlite.sql share/qneditor/sql/postgresql.sql share/qneditor/sql/sqlserver.sql; do
  [ -e "$prefix/$f" ] || falla "no se instaló $f"
done
for f in "$prefix/$appdir"/*; do
  if ldd "$f" 2>/dev/null | grep -q "not found"; then falla "$f: falta una biblioteca"; fi
  if readelf -d "$f" 2>/dev/null | grep -E "R(UN)?PATH" | grep -qF "$build"; then
    falla "$f busca bibliotecas en la carpeta de compilación"
  fi
done

# The user's own folders, a session bus of its own: the editor owns a bus name.
mkdir -p "$work"/{home,config,data,cache,runtime}
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
entry=$XDG_DATA_HOME/applications/QNEditor.desktop
hkcr=$XDG_DATA_HOME/TALVEN/registro/HKCR.ini
export entry hkcr
# The editor is started through the installed link and stopped once its start-up has written the
# desktop entry and then registered its type library.
dbus-run-session -- bash -c '
  "$0" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    [ -f "$entry" ] && grep -qF QNEditor.tlb "$hkcr" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true' "$prefix/bin/QNEditor" 2>/dev/null

exe=$prefix/$appdir/QNEditor
if [ -f "$entry" ]; then
  cmp -s "$entry" "$prefix/share/applications/QNEditor.desktop" ||
    falla "la entrada de escritorio instalada no es la que escribe el editor: $(cat "$entry")"
  cmp -s "$XDG_DATA_HOME/mime/packages/QNEditor.xml" "$prefix/share/mime/packages/QNEditor.xml" ||
    falla "el paquete MIME instalado no es el que escribe el editor"
else
  falla "el editor instalado no escribió su entrada de escritorio"
fi
if [ -f "$hkcr" ]; then
  grep -qxF '%7B07024D45-9C52-44D9-99B9-D24D99E683E7%7D\1.0\0\linux\%40='"$prefix/$appdir/QNEditor.tlb" "$hkcr" ||
    falla "la biblioteca de tipos no se registró con su ruta instalada"
  grep -qF 'shell\open\command\%40=\"'"$exe"'\" \"%1\"' "$hkcr" ||
    falla "los tipos de documento no abren el editor instalado"
else
  falla "el editor instalado no escribió el registro"
fi

for server in libradidar.so libqnscriptcontrol.so libqnadodb.so; do
  "$prefix/bin/qnregsvr" "$prefix/$appdir/$server" >/dev/null || falla "qnregsvr $server falló"
  grep -qF 'InprocServer32\%40='"$prefix/$appdir/$server" "$hkcr" ||
    falla "$server no se registró con su ruta instalada"
done
otros=$(grep -F 'InprocServer32\%40=' "$hkcr" | grep -vF "=$prefix/$appdir/" || true)
[ -z "$otros" ] || falla "servidores registrados fuera del prefijo: $otros"
if grep -qF "$build" "$hkcr" "$entry" 2>/dev/null; then
  falla "el registro nombra la carpeta de compilación: $(grep -F "$build" "$hkcr" "$entry")"
fi
[ "$fallos" -eq 0 ] || exit 1
echo "instalación correcta en $prefix"
