-- The QNVars database on PostgreSQL, in the database this script runs in. The tables belong to
-- the owner schema "dbo", which the programs name in some statements; the database's search
-- path also finds them by their bare names.
CREATE SCHEMA dbo;
DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET search_path TO dbo, public', current_database()); END $$;
CREATE TABLE dbo.VAR_VARIABLE (
  var_variable INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_tipo SMALLINT,
  var_multiple SMALLINT,
  var_dato1 TEXT,
  var_dato2 TEXT,
  var_observacion VARCHAR(200),
  var_radidar VARCHAR(100)
);
CREATE INDEX VAR_VARIABLE_nombre ON dbo.VAR_VARIABLE (var_nombre);
CREATE TABLE dbo.VAR_GRUPO (
  var_grupo INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_descripcion VARCHAR(100)
);
CREATE TABLE dbo.VAR_RADIDAR (
  var_id_radidar INTEGER NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30),
  var_radidar VARCHAR(100)
);
CREATE TABLE dbo.VAR_VARIABLES_X_GRUPO (
  var_grupo INTEGER NOT NULL,
  var_variable INTEGER NOT NULL
);
CREATE INDEX VAR_VARIABLES_X_GRUPO_variable ON dbo.VAR_VARIABLES_X_GRUPO (var_variable);
CREATE TABLE dbo.VAR_TIPO_VARIABLE (
  var_id_tipo SMALLINT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30)
);
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (1, 'Consulta SQL');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (2, 'Dato solicitado al usuario');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (3, 'Dato enviado por aplicación');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (4, 'Lista de valores');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (5, 'Variable del Sistema');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (6, 'Funciones Programadas');
