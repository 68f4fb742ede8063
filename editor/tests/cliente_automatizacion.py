#!/usr/bin/python3
"""A host application of another language driving QNEditor over the session bus.

Starts "QNEditor -Automation" on a bus of its own, with private folders, a QNVars database in
SQLite built here, and makes a document from a template that uses every kind of variable that
needs no answer from a person. With --bench N it times instead the elaboration of a template of
N variables of mixed kinds, end to end through the bus.
"""

import argparse
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PROG_ID = "QNEditor.Documento"
DISPATCH = "talven.automation.Dispatch"
PROPS = "org.freedesktop.DBus.Properties"


def rtf_field(name, text):
    return "{\\field{\\*\\fldinst DATAFIELD %s}{\\fldrslt %s}}" % (name, text)


def texto_rtf(crudo):
    """The text of an RTF file, near enough for comparing: control words and braces gone."""
    return re.sub(r"\\[a-z]+-?\d* ?|[{}\r\n]", "", crudo)


def qnv(number, text):
    return rtf_field("QNV:%08X" % number, "<%s>" % text)


def rtf(body, header=""):
    head = "{\\header \\pard %s\\par}" % header if header else ""
    return ("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}%s\\pard %s\\par}" % (head, body)).encode("cp1252")


class Notificaciones(dbus.service.Object):
    """The client's own dispatch object: the editor binds its two methods by name."""

    NOMBRES = {"alguardardocumento": 1, "alcerrardocumento": 2}

    def __init__(self, bus, path):
        super().__init__(bus, path)
        self.llamadas = []

    @dbus.service.method(DISPATCH, in_signature="s", out_signature="i")
    def GetIDsOfNames(self, name):
        return self.NOMBRES.get(str(name).lower(), -1)

    @dbus.service.method(DISPATCH, in_signature="iuav", out_signature="v")
    def Invoke(self, dispid, flags, args):
        if dispid == 1:
            self.llamadas.append(("AlGuardarDocumento", str(args[0]), int(args[1])))
        elif dispid == 2:
            self.llamadas.append(("AlCerrarDocumento",))
        return dbus.Struct((dbus.UInt16(0),), signature="q", variant_level=1)

    @dbus.service.method(DISPATCH)
    def Release(self):
        pass


class Sesion:
    """A private bus, private folders and the registered in-process servers."""

    def __init__(self, args):
        self.args = args
        self.tmp = tempfile.TemporaryDirectory(prefix="qn-cliente-")
        root = self.tmp.name
        self.env = dict(os.environ)
        for var, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(root, sub)
            os.makedirs(path, mode=0o700)
            self.env[var] = path
        self.env["QT_QPA_PLATFORM"] = "offscreen"
        self.home = self.env["HOME"]
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.daemon.stdout.readline().strip()
        for library in (args.radidar, args.script):
            subprocess.run([args.regsvr, library], env=self.env, check=True,
                           stdout=subprocess.DEVNULL)
        DBusGMainLoop(set_as_default=True)
        self.bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        self.loop = GLib.MainLoop()
        self.editor = None

    def iniciar_editor(self):
        inicio = time.monotonic()
        self.editor = subprocess.Popen([self.args.editor, "-Automation"], env=self.env)
        while not self.bus.name_has_owner(PROG_ID):
            if time.monotonic() - inicio > 20:
                raise RuntimeError("el editor no tomó su nombre en el bus")
            time.sleep(0.005)
        fabrica = self.bus.get_object(PROG_ID, "/QNEditor/Documento")
        ruta = fabrica.CreateInstance(dbus_interface="talven.automation.ClassFactory")
        return self.bus.get_object(PROG_ID, ruta), time.monotonic() - inicio

    def llamar(self, metodo, *args):
        """A call that may bring calls back to this client: the loop serves them meanwhile."""
        resultado = {}

        def bien(*r):
            resultado["valor"] = r[0] if r else None
            self.loop.quit()

        def mal(e):
            resultado["error"] = e
            self.loop.quit()

        metodo(*args, reply_handler=bien, error_handler=mal, timeout=600)
        self.loop.run()
        if "error" in resultado:
            raise resultado["error"]
        return resultado["valor"]

    def esperar(self, condicion, segundos=10):
        limite = time.monotonic() + segundos
        while not condicion() and time.monotonic() < limite:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.005)
        return condicion()

    def cerrar(self):
        if self.editor and self.editor.poll() is None:
            self.editor.terminate()
            self.editor.wait(10)
        self.daemon.terminate()
        self.daemon.wait(10)
        self.tmp.cleanup()


def crear_base(sesion, filas):
    ruta = os.path.join(sesion.home, "qnvars.db")
    db = sqlite3.connect(ruta)
    with open(sesion.args.sql, encoding="utf-8") as f:
        db.executescript(f.read())
    db.executescript("""
        CREATE TABLE clientes (id INTEGER, nombre VARCHAR(30), apellido VARCHAR(30));
        INSERT INTO clientes VALUES (1, 'Juan', 'Perez');
        INSERT INTO clientes VALUES (2, 'Ana', 'Mora');
        INSERT INTO VAR_RADIDAR VALUES (1, 'FechaLarga', 'dddd, d ''de'' mmmm ''de'' aaaa');
        INSERT INTO VAR_RADIDAR VALUES (2, 'Letras', '(¢#,##0.00)');
    """)
    db.executemany("INSERT INTO VAR_VARIABLE VALUES (?, ?, ?, 0, ?, ?, NULL, ?)", filas)
    db.commit()
    db.close()
    return "DRIVER=SQLite3;Database=%s;" % ruta


def comprobar(condicion, que, fallos):
    print(("ok    " if condicion else "FALLO ") + que)
    if not condicion:
        fallos.append(que)


def prueba(sesion):
    fallos = []
    conexion = crear_base(sesion, [
        (1, "Cliente", 1, "SELECT nombre, apellido FROM clientes WHERE id = %Id%", None, None),
        (2, "Fecha", 3, None, None, "FechaLarga"),
        (3, "Monto", 3, None, None, "Letras"),
        (4, "Hora", 5, None, "1", None),
        (5, "Saludo", 6, 'PonerValorVariable "Saludo", "Estimado Sr. " & QNEditor.Variable("Apellido")',
         None, None),
        (6, "Apellido", 1, "SELECT apellido FROM clientes WHERE nombre = '%Nombre%'", None, None),
    ])
    plantilla = os.path.join(sesion.home, "carta.rtf")
    with open(plantilla, "wb") as f:
        f.write(rtf("Fecha: " + rtf_field("CMP:00000065", "<Fecha corta>") +
                    "\\par " + qnv(6, "Apellido") + "\\par " + qnv(5, "Saludo") + "\\par Monto: " + qnv(3, "Monto") +
                    "\\par Emitida el " + qnv(2, "Fecha") + " a las " + qnv(4, "Hora") +
                    "\\par Luego: " + rtf_field("CMP:00000065", "<Fecha[-r2]>"),
                    header="Cliente: " + qnv(1, "Cliente")))
    destino = os.path.join(sesion.home, "carta-juan.rtf")

    objeto, arranque = sesion.iniciar_editor()
    print("arranque en frío hasta el primer objeto: %.3f s" % arranque)
    doc = dbus.Interface(objeto, PROG_ID)
    props = dbus.Interface(objeto, PROPS)
    notif = Notificaciones(sesion.bus, "/cliente/notificaciones")
    doc.ActivarNotificacion(dbus.Struct((sesion.bus.get_unique_name(),
                                         dbus.ObjectPath("/cliente/notificaciones")),
                                        signature="so"))
    props.Set(PROG_ID, "Conexion", "  ODBC;" + conexion)
    comprobar(props.Get(PROG_ID, "Conexion") == conexion, "Conexion sin ODBC; ni blancos", fallos)
    doc.PonerValorVariable("Id", "1")
    doc.PonerValorVariable("Nombre", "Juan")
    doc.PonerValorVariable("Fecha", "25/12/2009")
    doc.PonerValorVariable(" Monto ", "1500")

    r = sesion.llamar(doc.ElaborarDocumento, plantilla, destino, "Carta", dbus.Int16(-1),
                      dbus.Int16(1))
    comprobar(r == 0, "ElaborarDocumento devuelve 0", fallos)
    crudo = open(destino, "rb").read().decode("cp1252")
    texto = texto_rtf(crudo)
    for esperado in ("Cliente: Juan Perez", "Estimado Sr. Perez",
                     "Monto: mil quinientos colones exactos",
                     "Emitida el viernes, 25 de diciembre de 2009 a las "):
        comprobar(esperado in texto, "el documento dice " + repr(esperado), fallos)
    comprobar(re.search(r"a las \d\d:\d\d:\d\d", texto) is not None, "hora del sistema", fallos)
    comprobar(re.search(r"Fecha: \d\d/\d\d/\d{4}", texto) is not None, "fecha integrada", fallos)
    comprobar("<Fecha[-r1]>" in texto, "el campo diferido queda un paso más cerca", fallos)
    comprobar("<Plantilla:1:S>" in crudo, "guardado como plantilla: queda un campo diferido",
              fallos)
    guardados = [l for l in notif.llamadas if l[0] == "AlGuardarDocumento"]
    comprobar(len(guardados) == 1 and guardados[0][1] == destino and guardados[0][2] >= 1,
              "AlGuardarDocumento una vez con el destino y las páginas: %r" % guardados, fallos)
    comprobar(doc.Variable("cliente") == "Juan Perez", "Variable después", fallos)
    comprobar(doc.ObtenerValorVariable("Monto").startswith("mil quinientos"),
              "ObtenerValorVariable después", fallos)

    pdf = os.path.join(sesion.home, "carta.pdf")
    r = sesion.llamar(doc.ElaborarDocumento, plantilla, pdf, "Carta", dbus.Int16(0), dbus.Int16(1))
    comprobar(r == 0 and not os.path.exists(pdf), "un destino .pdf devuelve 0 y no escribe", fallos)
    comprobar(len([l for l in notif.llamadas if l[0] == "AlGuardarDocumento"]) == 1,
              "sin aviso de guardado para el .pdf", fallos)
    r = doc.RevisarDocumento(os.path.join(sesion.home, "no-existe.dqn"), "X", dbus.Int16(1), 1)
    comprobar(r == 0, "RevisarDocumento de un archivo que no existe devuelve 0", fallos)

    sesion.llamar(doc.CerrarDocumento)
    comprobar(sesion.esperar(lambda: ("AlCerrarDocumento",) in notif.llamadas),
              "CerrarDocumento llama a AlCerrarDocumento", fallos)
    dbus.Interface(objeto, DISPATCH).Release()
    try:
        codigo = sesion.editor.wait(10)
    except subprocess.TimeoutExpired:
        codigo = None
    comprobar(codigo == 0, "el editor termina al soltar su último objeto", fallos)
    print("%d passed, %d failed" % (0 if fallos else 1, 1 if fallos else 0))
    return 1 if fallos else 0


def banco(sesion, cantidad):
    """ElaborarDocumento of `cantidad` variables: SQL, application value, system and script
    kinds in turn, every other one formatted."""
    filas, cuerpo = [], []
    for n in range(1, cantidad + 1):
        tipo = (1, 3, 5, 6)[n % 4]
        nombre = "V%d" % n
        dato1 = {1: "SELECT nombre, apellido FROM clientes WHERE id = %Id%",
                 6: 'PonerValorVariable "%s", "%d"' % (nombre, n)}.get(tipo)
        dato2 = "2" if tipo == 5 else None
        formato = "Letras" if tipo == 6 else None
        filas.append((n, nombre, tipo, dato1, dato2, formato))
        cuerpo.append(qnv(n, nombre))
    conexion = crear_base(sesion, filas)
    plantilla = os.path.join(sesion.home, "banco.rtf")
    with open(plantilla, "wb") as f:
        f.write(rtf("\\par ".join(cuerpo)))
    objeto, arranque = sesion.iniciar_editor()
    doc = dbus.Interface(objeto, PROG_ID)
    dbus.Interface(objeto, PROPS).Set(PROG_ID, "Conexion", conexion)
    doc.PonerValorVariable("Id", "1")
    inicio = time.monotonic()
    sesion.llamar(doc.ElaborarDocumento, plantilla, os.path.join(sesion.home, "banco.dqn"),
                  "Banco", dbus.Int16(-1), dbus.Int16(1))
    print("arranque %.3f s; ElaborarDocumento de %d variables: %.3f s" %
          (arranque, cantidad, time.monotonic() - inicio))
    dbus.Interface(objeto, DISPATCH).Release()
    sesion.editor.wait(30)
    return 0


def main():
    p = argparse.ArgumentParser()
    for nombre in ("editor", "regsvr", "radidar", "script", "sql"):
        p.add_argument("--" + nombre, required=True)
    p.add_argument("--bench", type=int, default=0)
    args = p.parse_args()
    sesion = Sesion(args)
    try:
        return banco(sesion, args.bench) if args.bench else prueba(sesion)
    finally:
        sesion.cerrar()


if __name__ == "__main__":
    sys.exit(main())
