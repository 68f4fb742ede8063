// The document's life cycle: the lock against a second editor, read-only files, the password,
// the backup, the Trash, failed saves and the periodic copy.

#include "app/ajustes.h"
#include "document/codificacion.h"
#include "document/formatos.h"
#include "testsupport/other_process.h"
#include "testsupport/private_bus.h"
#include "testsupport/responder.h"
#include "ventana_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using framework::IDCANCEL;
using framework::IDNO;
using framework::IDOK;
using framework::IDYES;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

const char* const kEnUso =
    "El archivo está en uso.\r¿Desea trabajar con una copia de este documento?";
const char* const kNoSePudoGuardar = "No se pudo guardar el documento.";

void Ajuste(const char* nombre, const QString& valor) {
    CAjustes::EscribirTexto(kSeccionConfiguracion, QString::fromUtf8(nombre), valor);
}
void Ajuste(const char* nombre, int valor) {
    CAjustes::EscribirEntero(kSeccionConfiguracion, QString::fromUtf8(nombre), valor);
}

int Escribir(QDialog& d, const QString& texto) {
    d.findChild<QLineEdit*>("1009")->setText(texto);
    d.accept();
    return d.result() == IDOK ? IDOK : IDCANCEL;
}

class Ciclo : public ::testing::Test {
protected:
    QString Ruta(const QString& nombre) const { return m_dir.filePath(nombre); }
    // A document saved at `ruta` with `texto`, then closed.
    void Crear(const QString& ruta, const QString& texto, const QString& clave = QString()) {
        Ventana v;
        v.Escribir(texto);
        if (!clave.isEmpty()) {
            v.doc.m_strClave = clave;
            CodificarClave(v.doc.m_strClave, ClaveEditor());
        }
        ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
        v.doc.OnCloseDocument();
    }

    QTemporaryDir m_dir;
    testsupport::ScriptedResponder m_responder;
};

TEST_F(Ciclo, OtroEditorTieneElArchivo) {
    const QString ruta = Ruta("compartido.dqn");
    Crear(ruta, "original");
    testsupport::LockHoldingProcess otro(ruta);
    ASSERT_TRUE(otro.holding());
    {
        Ventana v;
        m_responder.answerMessage(IDNO);
        EXPECT_FALSE(v.Abrir(ruta));
        EXPECT_EQ(m_responder.messages().back().type,
                  unsigned(framework::MB_YESNO | framework::MB_ICONQUESTION));
    }
    Ventana copia;
    m_responder.answerMessage(IDYES);
    ASSERT_TRUE(copia.Abrir(ruta));
    EXPECT_EQ(m_responder.messageTexts(), (QStringList{kEnUso, kEnUso}));
    EXPECT_TRUE(copia.RTF().contains("original"));
    EXPECT_FALSE(copia.doc.m_bBloqueado);
    EXPECT_EQ(copia.doc.m_publicados, std::vector<UINT>{framework::ID_FILE_SAVE_AS});
    // The copy cannot be written over the file the other editor holds; elsewhere it can.
    copia.Escribir("cambio ");
    m_responder.answerMessage(IDOK);
    EXPECT_FALSE(copia.doc.OnSaveDocument(ruta));
    const QString otraRuta = Ruta("copia.dqn");
    ASSERT_TRUE(copia.doc.OnSaveDocument(otraRuta));
    EXPECT_TRUE(copia.doc.m_bBloqueado);
    EXPECT_EQ(copia.doc.ArchivoEnUso(otraRuta), kArchivoEnUso);
    copia.doc.OnCloseDocument();
    EXPECT_EQ(copia.doc.ArchivoEnUso(otraRuta), kArchivoLibre);
}

TEST_F(Ciclo, UnArchivoAbiertoQuedaBloqueadoHastaCerrar) {
    const QString ruta = Ruta("propio.dqn");
    Crear(ruta, "texto");
    Ventana v;
    ASSERT_TRUE(v.Abrir(ruta));
    EXPECT_TRUE(v.doc.m_bBloqueado);
    EXPECT_EQ(shell::ProbeFileLock(ruta), shell::FileLockResult::InUse);
    // Saving replaces the file: the lock follows the new one.
    v.Escribir("más ");
    ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
    EXPECT_EQ(shell::ProbeFileLock(ruta), shell::FileLockResult::InUse);
    v.doc.OnCloseDocument();
    EXPECT_EQ(shell::ProbeFileLock(ruta), shell::FileLockResult::Locked);
    EXPECT_TRUE(m_responder.messages().empty());
}

// Root writes through any permission: a read-only file system refuses everyone.
TEST_F(Ciclo, ArchivoDeSoloLecturaSeAbreSoloLectura) {
    testsupport::PrivateFileSystem fs(512);
    if (!fs.ok()) GTEST_SKIP() << "no private mount namespace here";
    const QString ruta = fs.path() + "/solo.dqn";
    Crear(ruta, "protegido");
    ASSERT_TRUE(fs.makeReadOnly());
    Ventana v;
    ASSERT_TRUE(v.Abrir(ruta));
    EXPECT_TRUE(v.doc.EsSoloLectura());
    ter::TerState estado;
    ASSERT_TRUE(ter::GetTerState(v.te(), &estado));
    EXPECT_TRUE(estado.readOnly);
    EXPECT_FALSE(v.doc.m_bBloqueado);
    EXPECT_FALSE(v.doc.m_bBloqueable);
    EXPECT_TRUE(v.doc.m_publicados.empty());
    EXPECT_TRUE(m_responder.messages().empty());
    framework::CCmdUI ui(ID_PROPIEDADES);
    v.doc.UpdateCommand(ui);
    EXPECT_EQ(ui.m_enabled, false);
}

TEST_F(Ciclo, ContrasenaAlAbrir) {
    const QString ruta = Ruta("secreto.dqn");
    Crear(ruta, "confidencial", "Clave1");
    struct Caso {
        const char* nombre;
        std::optional<QString> contrasena;  // none: cancelled
        bool abre;
        QStringList mensajes;
    };
    const Caso kCasos[] = {
        {"correcta", QString("Clave1"), true, {}},
        {"otra mayúscula", QString("clave1"), false, {"La contraseña es incorrecta"}},
        {"con blanco", QString("Clave1 "), false, {"La contraseña es incorrecta"}},
        {"cancelada", std::nullopt, false, {}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        testsupport::ScriptedResponder r;
        Ventana v;
        bool bVistaOculta = false;
        r.answerDialog([&](QDialog& d) {
            EXPECT_STREQ(d.metaObject()->className(), "CDesprotegerDlg");
            bVistaOculta = v.vista->isHidden();
            return c.contrasena ? Escribir(d, *c.contrasena) : int(IDCANCEL);
        });
        if (!c.mensajes.isEmpty()) r.answerMessage(IDOK);
        EXPECT_EQ(bool(v.Abrir(ruta)), c.abre);
        EXPECT_TRUE(bVistaOculta);
        EXPECT_EQ(r.messageTexts(), c.mensajes);
        EXPECT_EQ(bool(v.doc.m_bBloqueado), c.abre);
        if (c.abre) {
            EXPECT_FALSE(v.vista->isHidden());
        }
        v.doc.OnCloseDocument();
    }
}

TEST_F(Ciclo, ProtegerYDesproteger) {
    Ventana v;
    v.Escribir("x");
    framework::CCmdUI ui(ID_PROTEGER);
    v.doc.UpdateCommand(ui);
    EXPECT_EQ(ui.m_text, "P&roteger documento...");
    m_responder.answerDialog([&](QDialog& d) {
        m_responder.answerDialog([](QDialog& c) { return Escribir(c, "Pa55"); });
        return Escribir(d, "Pa55");
    });
    v.doc.SetModifiedFlag(FALSE);
    v.doc.OnCmdMsg(ID_PROTEGER, framework::CN_COMMAND, nullptr);
    QString esperada = "Pa55";
    CodificarClave(esperada, ClaveEditor());
    EXPECT_EQ(v.doc.m_strClave, esperada);
    EXPECT_TRUE(v.doc.IsModified());
    framework::CCmdUI ui2(ID_PROTEGER);
    v.doc.UpdateCommand(ui2);
    EXPECT_EQ(ui2.m_text, "Desp&roteger documento...");

    m_responder.answerDialog([](QDialog& d) { return Escribir(d, "pa55"); });
    m_responder.answerMessage(IDOK);
    v.doc.OnCmdMsg(ID_PROTEGER, framework::CN_COMMAND, nullptr);
    EXPECT_EQ(v.doc.m_strClave, esperada);
    EXPECT_EQ(m_responder.messageTexts(), QStringList{"La contraseña es incorrecta"});
    m_responder.answerDialog([](QDialog& d) { return Escribir(d, "Pa55"); });
    v.doc.OnCmdMsg(ID_PROTEGER, framework::CN_COMMAND, nullptr);
    EXPECT_TRUE(v.doc.m_strClave.isEmpty());

    v.doc.m_strFirma = "firma";
    framework::CCmdUI ui3(ID_PROTEGER);
    v.doc.UpdateCommand(ui3);
    EXPECT_EQ(ui3.m_enabled, false);
}

TEST_F(Ciclo, PropiedadesSinArchivoYMarcaModificado) {
    Ventana v;
    v.doc.m_strTitulo = "Carta";
    v.doc.m_bPlantilla = TRUE;
    m_responder.answerDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Propiedades de Plantilla");
        for (const char* id : {"1088", "1089", "1090"})
            EXPECT_EQ(d.findChild<QLabel*>(id)->text(), "(desconocido)");
        d.accept();
        return d.result();
    });
    v.doc.OnCmdMsg(ID_PROPIEDADES, framework::CN_COMMAND, nullptr);
    EXPECT_TRUE(v.doc.IsModified());  // OK without changes still marks it
    EXPECT_EQ(v.doc.m_strTitulo, "Carta");
}

TEST_F(Ciclo, CopiaDeSeguridadPorRenombre) {
    Ajuste("CopiaSeguridad", "Sí");
    const QString ruta = Ruta("informe.dqn");
    Crear(ruta, "primera");
    const QByteArray primera = readFile(ruta);
    Ventana v;
    ASSERT_TRUE(v.Abrir(ruta));
    v.Escribir("segunda ");
    ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
    EXPECT_EQ(readFile(Ruta("informe.bkqn")), primera);
    EXPECT_TRUE(readFile(ruta) != primera);
    EXPECT_EQ(v.doc.m_notificados, std::vector<QString>{ruta});
    // Saving the backup itself makes none of it, and no notification.
    const QByteArray actual = readFile(ruta);
    ASSERT_TRUE(v.doc.OnSaveDocument(Ruta("informe.bkqn")));
    EXPECT_FALSE(QFile::exists(Ruta("informe.bkqn.bkqn")));
    EXPECT_EQ(v.doc.m_notificados.size(), 1u);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(readFile(ruta), actual);
}

TEST_F(Ciclo, GuardarComoSobreUnArchivoLoMandaALaPapelera) {
    const QString ruta = Ruta("destino.rtf");
    ASSERT_TRUE(writeFile(ruta, "{\\rtf1 viejo}"));
    Ventana v;
    v.Escribir("nuevo");
    v.doc.m_bReciclar = TRUE;  // what Save As sets around its save
    ASSERT_TRUE(v.doc.OnSaveDocument(ruta));
    const QString papelera = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
    EXPECT_EQ(readFile(papelera + "/files/destino.rtf"), "{\\rtf1 viejo}");
    EXPECT_TRUE(readFile(papelera + "/info/destino.rtf.trashinfo").contains("Path="));
    EXPECT_TRUE(readFile(ruta).contains("nuevo"));
}

TEST_F(Ciclo, UnGuardadoFallidoNoPierdeNada) {
    testsupport::PrivateFileSystem fs(64);
    if (!fs.ok()) GTEST_SKIP() << "no private mount namespace here";
    Ajuste("CopiaSeguridad", "Sí");
    const QString ruta = fs.path() + "/lleno.dqn";
    Crear(ruta, "versión vieja");
    ASSERT_TRUE(writeFile(fs.path() + "/lleno.bkqn", "respaldo viejo"));
    const QByteArray viejo = readFile(ruta);
    Ventana v;
    ASSERT_TRUE(v.Abrir(ruta));
    // More than the file system holds: the disk fills while the new bytes are written.
    v.Escribir(QStringLiteral("palabra ").repeated(12000));
    v.doc.SetModifiedFlag(TRUE);
    m_responder.answerMessage(IDOK);
    EXPECT_FALSE(v.doc.OnSaveDocument(ruta));
    EXPECT_EQ(m_responder.messageTexts(), QStringList{kNoSePudoGuardar});
    EXPECT_EQ(readFile(ruta), viejo);
    EXPECT_EQ(readFile(fs.path() + "/lleno.bkqn"), "respaldo viejo");
    EXPECT_TRUE(v.doc.IsModified());
    EXPECT_TRUE(v.doc.m_bBloqueado);  // the document still holds its own file
    EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A folder that refuses writing: the same.
    v.doc.OnCloseDocument();
    ASSERT_TRUE(fs.makeReadOnly());
    Ventana otra;
    otra.Escribir("corto");
    m_responder.answerMessage(IDOK);
    EXPECT_FALSE(otra.doc.OnSaveDocument(ruta));
    EXPECT_EQ(readFile(ruta), viejo);
    EXPECT_EQ(readFile(fs.path() + "/lleno.bkqn"), "respaldo viejo");
}

TEST_F(Ciclo, CopiaPeriodica) {
    Ajuste("AutoGuardar", "Sí");
    Ajuste("AutoGuardarMins", 1);
    const QString ruta = Ruta("periodico.dqn");
    Crear(ruta, "base");
    const QByteArray base = readFile(ruta);
    Ventana v;
    ASSERT_TRUE(v.Abrir(ruta));
    const QString copia = Ruta("periodico.bkqn");
    v.doc.AutoGuardar();  // not modified: none
    EXPECT_FALSE(QFile::exists(copia));
    v.Escribir("cambio ");
    v.doc.SetModifiedFlag(TRUE);
    v.doc.AutoGuardar();
    ASSERT_TRUE(QFile::exists(copia));
    EXPECT_TRUE(v.doc.IsModified());
    EXPECT_EQ(readFile(ruta), base);  // the document itself is not saved
    EXPECT_TRUE(v.doc.m_bBloqueado);
    EXPECT_TRUE(v.doc.m_notificados.empty());
    Ventana leida;
    ASSERT_TRUE(leida.Abrir(copia));
    EXPECT_TRUE(leida.RTF().contains("cambio"));
    leida.doc.OnCloseDocument();

    // Read-only, or with the setting off: no copy.
    QFile::remove(copia);
    v.doc.SetSoloLectura(TRUE);
    v.doc.AutoGuardar();
    EXPECT_FALSE(QFile::exists(copia));
    v.doc.SetSoloLectura(FALSE);
    Ajuste("AutoGuardar", "No");
    v.doc.AutoGuardar();
    EXPECT_FALSE(QFile::exists(copia));
    // Every few minutes when asked so.
    Ajuste("AutoGuardar", "Sí");
    Ajuste("AutoGuardarMins", 3);
    v.doc.m_nMinutosAutoGuardar = 0;
    v.doc.AutoGuardar();
    v.doc.AutoGuardar();
    EXPECT_FALSE(QFile::exists(copia));
    v.doc.AutoGuardar();
    EXPECT_TRUE(QFile::exists(copia));
}

TEST_F(Ciclo, DocumentoNuevo) {
    Ventana v;
    ASSERT_TRUE(v.doc.OnNewDocument());
    EXPECT_EQ(v.doc.m_strAutor, shell::GetUserName());
    int izq = 0, der = 0, arr = 0, aba = 0, enc = 0, pie = 0;
    ASSERT_TRUE(ter::GetTerMargins(v.te(), 0, &izq, &der, &arr, &aba, &enc, &pie));
    EXPECT_EQ(izq, TextoATwips("3,0"));
    EXPECT_EQ(der, izq);
    EXPECT_EQ(arr, TextoATwips("2,5"));
    EXPECT_EQ(pie, TextoATwips("1,25"));
    int ancho = 0, alto = 0, orientacion = 0;
    ASSERT_TRUE(ter::GetTerSectionPageSize(v.te(), 0, &ancho, &alto, &orientacion));
    EXPECT_EQ(v.doc.DetectarTamanoPapel(ancho, alto), 1);
    EXPECT_EQ(ter::GetTerLanguage(v.te()), 0x0C0A);
    EXPECT_FALSE(v.doc.IsModified());
}

TEST_F(Ciclo, PanelesDeCarpetaYFirma) {
    Ventana v;
    v.doc.SetDirectorio("/home/Usuario/Documentos/Proyectos/2026/Informes/Trimestrales/a.dqn");
    framework::CCmdUI carpeta(ID_INDICATOR_CARPETA);
    v.doc.UpdateCommand(carpeta);
    EXPECT_EQ(carpeta.m_text, "/home/Usuario/.../2026/Informes/Trimestrales");
    const std::pair<int, const char*> kFirmas[] = {
        {kFirmaNinguna, ""}, {kFirmaValida, "FRM"}, {kFirmaInvalida, "INV"}};
    for (const auto& [estado, texto] : kFirmas) {
        v.doc.SetEstadoFirma(estado);
        framework::CCmdUI firma(ID_INDICATOR_FIRMA);
        v.doc.UpdateCommand(firma);
        EXPECT_EQ(firma.m_text, texto);
    }
    v.doc.m_bRevision = TRUE;
    framework::CCmdUI guardar(framework::ID_FILE_SAVE);
    v.doc.UpdateCommand(guardar);
    EXPECT_EQ(guardar.m_enabled, false);
}

}  // namespace

namespace {

class Correo : public Ciclo {
protected:
    void SetUp() override { m_path = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", m_path); }
    // A mail program that writes down what it was given.
    QString ProgramaDeCorreo() {
        const QString programa = Ruta("bin/xdg-email");
        EXPECT_TRUE(writeFile(programa, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"));
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(Ruta("bin")));
        return programa + ".args";
    }
    QByteArray m_path;
};

TEST_F(Correo, AdjuntaUnaCopiaEnElFormatoPedido) {
    const QString args = ProgramaDeCorreo();
    Ventana v;
    v.Escribir("para enviar");
    v.doc.SetPathName(Ruta("Carta.dqn"), FALSE);  // a native document: its mail copy is native
    v.doc.SetModifiedFlag(FALSE);
    struct Caso {
        UINT comando;
        const char* nombre;
        QByteArray inicio;
    };
    const Caso kCasos[] = {
        {ID_ENVIAR_RTF, "Carta.rtf", "{\\rtf1"},
        {ID_FILE_SEND_MAIL, "Carta.dqn", QByteArray("\x01\x20\x09QNEditor", 11)},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(args);
        v.doc.OnCmdMsg(c.comando, framework::CN_COMMAND, nullptr);
        ASSERT_TRUE(testsupport::waitFor([&] { return QFile::exists(args); }));
        const QStringList dados = QString::fromUtf8(readFile(args)).split('\n');
        ASSERT_GE(dados.size(), 2);
        EXPECT_EQ(dados[0], "--attach");
        EXPECT_TRUE(dados[1].endsWith(QStringLiteral("/") + c.nombre)) << qPrintable(dados[1]);
        const QByteArray adjunto = readFile(dados[1]);
        EXPECT_TRUE(adjunto.startsWith(c.inicio));
        EXPECT_FALSE(v.doc.IsModified());
        EXPECT_TRUE(v.doc.m_bBloqueable);
        EXPECT_FALSE(v.doc.m_bRespaldoRTF);
        QDir(QFileInfo(dados[1]).absolutePath()).removeRecursively();
    }
    EXPECT_TRUE(m_responder.messages().empty());
}

TEST_F(Correo, SinProgramaDeCorreoLoDiceYNoPierdeNada) {
    qputenv("PATH", "/nonexistent");
    Ventana v;
    v.Escribir("texto");
    v.doc.SetModifiedFlag(TRUE);
    m_responder.answerMessage(IDOK);
    v.doc.OnCmdMsg(ID_FILE_SEND_MAIL, framework::CN_COMMAND, nullptr);
    ASSERT_EQ(m_responder.messages().size(), 1u);
    EXPECT_TRUE(m_responder.messages()[0].text.contains("xdg-email"));
    EXPECT_TRUE(v.doc.IsModified());
    EXPECT_TRUE(v.RTF().contains("texto"));
}

}  // namespace
