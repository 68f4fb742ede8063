-- The QNVars database on SQLite. SQLite has no owner schemas: the programs drop the "dbo."
-- owner from their statements on this server.
CREATE TABLE VAR_VARIABLE (
  var_variable INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_tipo SMALLINT,
  var_multiple SMALLINT,
  var_dato1 TEXT,
  var_dato2 TEXT,
  var_observacion VARCHAR(200),
  var_radidar VARCHAR(100)
);
CREATE INDEX VAR_VARIABLE_nombre ON VAR_VARIABLE (var_nombre);
CREATE TABLE VAR_GRUPO (
  var_grupo INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_descripcion VARCHAR(100)
);
CREATE TABLE VAR_RADIDAR (
  var_id_radidar INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_radidar VARCHAR(100)
);
CREATE TABLE VAR_VARIABLES_X_GRUPO (
  var_grupo INTEGER NOT NULL,
  var_variable INTEGER NOT NULL
);
CREATE INDEX VAR_VARIABLES_X_GRUPO_variable ON VAR_VARIABLES_X_GRUPO (var_variable);
CREATE TABLE VAR_TIPO_VARIABLE (
  var_id_tipo SMALLINT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30)
);
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (1, 'Consulta SQL');
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (2, 'Dato solicitado al usuario');
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (3, 'Dato enviado por aplicación');
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (4, 'Lista de valores');
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (5, 'Variable del Sistema');
INSERT INTO VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (6, 'Funciones Programadas');
