#!/usr/bin/env bash
# Writes docs/screenshots/qnvars-*.png: the QNVars windows, offscreen, on a fresh sample
# database of their own (private HOME, XDG folders and ODBC data sources).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/build.sh >/dev/null
sandbox=$(mktemp -d /tmp/qnvars-capturas.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{home,config,data,runtime}
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data"
export XDG_RUNTIME_DIR="$sandbox/runtime" ODBCINI="$sandbox/home/.odbc.ini"
export QT_QPA_PLATFORM=offscreen LANG=es_CR.UTF-8
scripts/crear-qnvars.sh >/dev/null
sqlite3 -bail "$XDG_DATA_HOME/TALVEN/QNVars/QNVars.db" <<'SQL'
INSERT INTO VAR_GRUPO VALUES (1, 'Clientes', 'Datos de los clientes');
INSERT INTO VAR_GRUPO VALUES (2, 'Contratos', '');
INSERT INTO VAR_GRUPO VALUES (3, 'Actas', '');
INSERT INTO VAR_GRUPO VALUES (4, 'Pagos', '');
INSERT INTO VAR_RADIDAR VALUES (1, 'Moneda', '#,##0.00');
INSERT INTO VAR_RADIDAR VALUES (2, 'Letras', '[LETRAS]');
INSERT INTO VAR_VARIABLE VALUES (1, 'Saludo', 6, 0,
  'Function Principal ()' || char(13, 10) ||
  '   Principal = "Estimado " & QnEditor.Variable("Cliente")' || char(13, 10) ||
  'End Function' || char(13, 10) ||
  'QnEditor.PonerValorVariable "Saludo", Principal()',
  '', 'Saludo de las cartas', 'Letras');
INSERT INTO VAR_VARIABLE VALUES (2, 'Cliente', 1, 0, 'SELECT nombre FROM clientes', '', '', '');
INSERT INTO VAR_VARIABLE VALUES (3, 'Monto', 3, 0, '', '', '', 'Moneda');
INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 1);
INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (3, 1);
INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 2);
INSERT INTO VAR_VARIABLES_X_GRUPO VALUES (1, 3);
SQL
# The format test applies its pattern through the formatting library, registered as the
# installation registers it.
"${BUILD_DIR:-build}/platform/com/tools/qnregsvr" "${BUILD_DIR:-build}/radidar/libradidar.so" >/dev/null
mkdir -p docs/screenshots
"${BUILD_DIR:-build}/vars-admin/app/qnvars_capturas" "$root/docs/screenshots"
