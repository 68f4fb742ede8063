-- The QNVars database on SQL Server, in the current database; the tables are owned by dbo.
CREATE TABLE dbo.VAR_VARIABLE (
  var_variable INT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30) NULL,
  var_tipo SMALLINT NULL,
  var_multiple BIT NULL,
  var_dato1 VARCHAR(8000) NULL,
  var_dato2 VARCHAR(MAX) NULL,
  var_observacion VARCHAR(200) NULL,
  var_radidar VARCHAR(100) NULL
);
CREATE INDEX VAR_VARIABLE_nombre ON dbo.VAR_VARIABLE (var_nombre);
CREATE TABLE dbo.VAR_GRUPO (
  var_grupo INT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30) NULL,
  var_descripcion VARCHAR(100) NULL
);
CREATE TABLE dbo.VAR_RADIDAR (
  var_id_radidar INT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30) NULL,
  var_radidar VARCHAR(100) NULL
);
CREATE TABLE dbo.VAR_VARIABLES_X_GRUPO (
  var_grupo INT NOT NULL,
  var_variable INT NOT NULL
);
CREATE INDEX VAR_VARIABLES_X_GRUPO_variable ON dbo.VAR_VARIABLES_X_GRUPO (var_variable);
CREATE TABLE dbo.VAR_TIPO_VARIABLE (
  var_id_tipo SMALLINT NOT NULL PRIMARY KEY,
  var_nombre VARCHAR(30) NULL
);
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (1, 'Consulta SQL');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (2, 'Dato solicitado al usuario');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (3, N'Dato enviado por aplicación');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (4, 'Lista de valores');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (5, 'Variable del Sistema');
INSERT INTO dbo.VAR_TIPO_VARIABLE (var_id_tipo, var_nombre) VALUES (6, 'Funciones Programadas');
