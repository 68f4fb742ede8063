// The window's buttons against a stand-in for the editor's server, which writes down every call
// it receives with its arguments' kinds, and answers and notifies as the editor does.

#include "ventana_prueba.h"

#include "testsupport/environment.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

class Ventana : public VentanaPrueba {
protected:
    QString Servidor() const override { return QStringLiteral(EDITOR_SIMULADO_PATH); }

    static QString Registro() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/llamadas.txt");
    }
    // The calls the server received since the last time they were taken.
    static QStringList Llamadas() {
        QStringList lineas = QString::fromUtf8(testsupport::readFile(Registro()))
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QFile::remove(Registro());
        return lineas;
    }
    static QStringList Conexion() {
        return {QStringLiteral("Conexion='ODBC;DSN=QNVars;'"),
                QStringLiteral("ActivarNotificacion(objeto)")};
    }
    void CrearDocumento() {
        ventana->cmdCrearDoc->click();
        Llamadas();
    }
    static bool Contiene(const QStringList& todo, const QStringList& parte) {
        for (qsizetype i = 0; i + parte.size() <= todo.size(); ++i)
            if (todo.mid(i, parte.size()) == parte) return true;
        return false;
    }
};

using Boton = QPushButton* Principal::*;

TEST_F(Ventana, SinDocumentoCadaBotonDelDocumentoAvisaYNoLlamaNada) {
    const Boton avisan[] = {
        &Principal::cmdMostrarDoc,  &Principal::cmdCerrarDoc,       &Principal::cmdImprimir,
        &Principal::cmdInicioLin,   &Principal::cmdIrAFinLin,       &Principal::cmdIrAInicioDoc,
        &Principal::cmdIrAFinDoc,   &Principal::cmdInsertarBitmap,  &Principal::cmdInsertarTabla,
        &Principal::cmdObtenerAlin, &Principal::cmdObtenerInterlin, &Principal::cmdInsertarFirma,
        &Principal::cmdRemover,     &Principal::cmdBuscar,
    };
    QStringList esperados;
    for (Boton b : avisan) {
        respuestas.answerMessage(forms::vbOK);
        (ventana.get()->*b)->click();
        esperados << QStringLiteral("Primero debe crear un documento");
    }
    respuestas.answerMessage(forms::vbOK);
    respuestas.answerMessage(forms::vbOK);
    ventana->cbAlineamiento->SetListIndex(2);
    ventana->cbInterlineado->SetListIndex(1);
    esperados << QStringLiteral("Primero debe crear un documento")
              << QStringLiteral("Primero debe crear un documento");
    for (Boton b : {&Principal::cmdGuardarComo, &Principal::cmdGuardarComoRTF,
                    &Principal::cmdGuardarComoHTML}) {
        respuestas.answerMessage(forms::vbOK);
        (ventana.get()->*b)->click();
        esperados << QStringLiteral("Primero debe crear o abrir un documento");
    }
    EXPECT_EQ(respuestas.messageTexts(), esperados);
    for (const auto& m : respuestas.messages())
        EXPECT_EQ(m.type & 0xF0, unsigned(forms::vbInformation)) << m.text.toStdString();
    // Nothing was called: the bus never started the server.
    EXPECT_FALSE(ServidorCorriendo());
}

TEST_F(Ventana, CrearDocumentoEscribeElTextoDePruebaSinConexion) {
    ventana->cmdCrearDoc->click();
    const QStringList esperadas = {
        "NuevoDocument()",
        "InsertarTexto('Texto de prueba\\r\\n')",
        "TamFont=10:i2",
        "Negrita=-1:i2",
        "InsertarTexto('Texto de prueba del QNEditor')",
        "TamFont=12:i2",
        "Italico=-1:i2",
        "InsertarTexto('Texto de prueba del QNEditor 2.0')",
        "TamFont=14:i2",
        "Subrayado=-1:i2",
        "InsertarTexto('Texto de prueba del QNEditor 2.0 con nueva librería')",
        "Font='Wingdings'",
        "TamFont=16:i2",
        "Negrita=0:i2",
        "InsertarTexto('Texto base de prueba')",
        "TamFont=18:i2",
        "Italico=0:i2",
        "InsertarTexto('Texto de prueba')",
        "TamFont=20:i2",
        "Subrayado=0:i2",
        "InsertarTexto('Prueba')",
        "ActivarNotificacion(objeto)",
        "IrAInicioDoc()",
    };
    EXPECT_EQ(Llamadas(), esperadas);
    EXPECT_TRUE(respuestas.messages().empty());
}

TEST_F(Ventana, LosBotonesDelDocumentoLlamanSusMiembros) {
    CrearDocumento();
    ventana->chkMostrarDlg->setChecked(true);
    const QString imagen = "InsertarImagen('" + Temporal("firma.bmp") + "')";
    const struct {
        Boton boton;
        QStringList llamadas;
    } casos[] = {
        {&Principal::cmdMostrarDoc, {"MostrarEditor()"}},
        {&Principal::cmdImprimir, {"Imprimir()"}},
        {&Principal::cmdInicioLin, {"IrAInicioLin()"}},
        {&Principal::cmdIrAFinLin, {"IrAFinLin()"}},
        {&Principal::cmdIrAInicioDoc, {"IrAInicioDoc()"}},
        {&Principal::cmdIrAFinDoc, {"IrAFinDoc()"}},
        {&Principal::cmdInsertarBitmap, {imagen}},
        {&Principal::cmdInsertarFirma, {"InsertarFirmaDigital(1:i2)"}},
        {&Principal::cmdRemover, {"RemoverFirmaDigital(1:i2)"}},
        {&Principal::cmdInsertarTabla,
         {"Font='Arial'", "InsertarTabla(3:i2,2:i2)", "IrACelda(0:i2,0:i2)",
          "InsertarTexto('Celda 0,0')", "IrACelda(0:i2,1:i2)", "InsertarTexto('Celda 0,1')",
          "IrACelda(1:i2,0:i2)", "InsertarTexto('Celda 1,0')", "IrACelda(1:i2,1:i2)",
          "InsertarTexto('Celda 1,1')", "IrACelda(2:i2,0:i2)", imagen}},
    };
    for (const auto& c : casos) {
        (ventana.get()->*c.boton)->click();
        EXPECT_EQ(Llamadas(), c.llamadas) << (ventana.get()->*c.boton)->text().toStdString();
    }
    EXPECT_TRUE(respuestas.messages().empty());
    EXPECT_TRUE(ventana->m_objEditor);
}

TEST_F(Ventana, AlineamientoEInterlineadoSePonenPorPosicionYSeLeen) {
    CrearDocumento();
    const char* const alineamientos[] = {"Izquierda", "Derecha", "Centrado", "Justificado"};
    for (int i = 0; i < 4; ++i) {
        ventana->cbAlineamiento->SetListIndex(i);
        respuestas.answerMessage(forms::vbOK);
        ventana->cmdObtenerAlin->click();
        EXPECT_EQ(Llamadas(), (QStringList{QStringLiteral("Alineamiento=%1:i2").arg(i),
                                           QStringLiteral("Alineamiento?")}));
        EXPECT_EQ(respuestas.messageTexts().back(), QString::fromUtf8(alineamientos[i]));
    }
    const int interlineados[] = {0, 390, 481};
    for (int i = 0; i < 3; ++i) {
        ventana->cbInterlineado->SetListIndex(i);
        respuestas.answerMessage(forms::vbOK);
        ventana->cmdObtenerInterlin->click();
        EXPECT_EQ(Llamadas(),
                  (QStringList{QStringLiteral("Interlineado=%1:i2").arg(interlineados[i]),
                               QStringLiteral("Interlineado?")}));
        EXPECT_EQ(respuestas.messageTexts().back(),
                  QStringLiteral("Interlineado: %1").arg(interlineados[i]));
    }
    // The reading boxes have an OK button only and no icon.
    for (const auto& m : respuestas.messages()) EXPECT_EQ(m.type, unsigned(forms::vbOKOnly));
}

TEST_F(Ventana, BuscarAvisaSoloCuandoNoEncuentra) {
    CrearDocumento();
    ventana->cmdBuscar->click();  // "prueba" is in the sample text
    EXPECT_EQ(Llamadas(), QStringList{"Buscar('prueba',0:i2,0:i2,0:i2)"});
    EXPECT_TRUE(respuestas.messages().empty());

    ventana->txtTexto->SetText(QStringLiteral("ausente"));
    ventana->chkHacieDelante->setChecked(true);
    ventana->chkPalabraCompleta->setChecked(true);
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdBuscar->click();
    EXPECT_EQ(Llamadas(), QStringList{"Buscar('ausente',1:i2,0:i2,1:i2)"});
    EXPECT_EQ(respuestas.messageTexts(), QStringList{"Texto no encontrado"});
    ventana->chkSensibleMayusculas->setChecked(true);
    ventana->chkPalabraCompleta->setChecked(false);
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdBuscar->click();
    EXPECT_EQ(Llamadas(), QStringList{"Buscar('ausente',1:i2,1:i2,0:i2)"});
}

TEST_F(Ventana, CadaGuardadoDelEditorAnotaUnaLinea) {
    CrearDocumento();
    ventana->cmdGuardarComo->click();
    ventana->cmdGuardarComoRTF->click();
    ventana->cmdGuardarComoHTML->click();  // an export, not a save: no notification
    EXPECT_EQ(Llamadas(), (QStringList{"GuardarComo('" + Temporal("prueba.dqn") + "')",
                                       "GuardarComoRTF('" + Temporal("prueba.rtf") + "')",
                                       "GuardarComoHtml('" + Temporal("prueba.htm") + "')"}));
    EXPECT_EQ(Notificaciones(),
              (QStringList{"Guardó: " + Temporal("prueba.dqn") + " con 2 páginas.",
                           "Guardó: " + Temporal("prueba.rtf") + " con 2 páginas."}));
}

TEST_F(Ventana, ElaborarEsperaElCierreDelDocumento) {
    const struct {
        Boton boton;
        bool soloLectura;
        const char* destino;
        int edicion;
    } casos[] = {
        {&Principal::cmdElaborarDocumento, false, "Documento.dqn", -1},
        {&Principal::cmdElaborarDocumento, true, "Documento.dqn", 0},
        {&Principal::cmdElaborarARTF, false, "Documento.rtf", -1},
    };
    for (const auto& c : casos) {
        ventana->lbNotif->Clear();
        ventana->chkSoloLectura->setChecked(c.soloLectura);
        // The document closes in the editor while the button waits: as a person would, with
        // the window's own button.
        AlNotificar(QStringLiteral("Guardó"), [this] { ventana->cmdCerrarDoc->click(); });
        (ventana.get()->*c.boton)->click();
        const QString destino = Temporal(c.destino);
        // The close notification released the object.
        EXPECT_TRUE(testsupport::waitFor(
            [] { return testsupport::readFile(Registro()).contains("Liberado"); }));
        EXPECT_EQ(Llamadas(),
                  (Conexion() +
                   QStringList{"PonerValorVariable('Carpeta','Expediente 632-2026')",
                               QStringLiteral("ElaborarDocumento('%1','%2','Prueba No. "
                                              "3',%3:i2,55:i2)")
                                   .arg(Temporal("Machote.dqn"), destino)
                                   .arg(c.edicion),
                               "CerrarDocumento()", "ActivarNotificacion(nada)", "Liberado"}));
        EXPECT_EQ(Notificaciones(),
                  (QStringList{"Guardó: " + destino + " con 2 páginas.",
                               "Usuario cerró el documento", "¡Terminó de resolver machote!"}));
        EXPECT_FALSE(ventana->m_objEditor);
    }
    // The close released the object: the document's buttons ask for one again.
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdMostrarDoc->click();
    EXPECT_EQ(respuestas.messageTexts(), QStringList{"Primero debe crear un documento"});
}

TEST(RutaRTF, CambiaTodoLoQueSigueAlPrimerPunto) {
    const struct {
        const char* documento;
        const char* rtf;
    } casos[] = {
        {"/tmp/Documento.dqn", "/tmp/Documento.rtf"},
        {"/tmp/Documento", "rtf"},
        {"/tmp/a.b/Documento.dqn", "/tmp/a.rtf"},
        {"", "rtf"},
    };
    for (const auto& c : casos) EXPECT_EQ(RutaRTF(c.documento), QString(c.rtf)) << c.documento;
}

TEST_F(Ventana, LosBotonesDeObjetoNuevoConectanYLlaman) {
    ventana->chkSoloLectura->setChecked(true);
    const QString documento = Temporal("Documento.dqn");
    const QString machote = Temporal("Machote.dqn");
    const struct {
        Boton boton;
        QStringList llamadas;
        bool libera;
    } casos[] = {
        {&Principal::cmdRevisarDocumento,
         {"RevisarDocumento('" + documento + "','Prueba No 5',1:i2,55:i4)", "MostrarEditor()"},
         false},
        {&Principal::cmdImprimirDocumento, {"ImprimirDocumento('" + documento + "',55:i4)"}, true},
        {&Principal::cmdRevisarMachote,
         {"RevisarMachote('" + machote + "','Prueba Numero 2',1:i2)", "MostrarEditor()"},
         false},
        {&Principal::cmdElaborarMachote,
         {"ElaborarMachote('" + machote + "','Prueba Numero 1')", "MostrarEditor()"},
         false},
        {&Principal::cmdImprimirMachote, {"ImprimirMachote('" + machote + "')"}, true},
    };
    for (const auto& c : casos) {
        const QStringList antes = ventana->m_objEditor ? QStringList{"Liberado"} : QStringList();
        (ventana.get()->*c.boton)->click();
        QStringList esperadas = antes + Conexion() + c.llamadas;
        if (c.libera) {
            esperadas << "Liberado";
            EXPECT_FALSE(ventana->m_objEditor);
            testsupport::waitFor([&] {
                return testsupport::readFile(Registro()).count("Liberado") ==
                       esperadas.count(QStringLiteral("Liberado"));
            });
        }
        EXPECT_EQ(Llamadas(), esperadas) << (ventana.get()->*c.boton)->text().toStdString();
    }
    EXPECT_TRUE(respuestas.messages().empty());
}

TEST_F(Ventana, ElEncabezadoSeEscribePiezaPorPiezaYSeGuarda) {
    ventana->cmdEncabezado->click();
    EXPECT_FALSE(ventana->m_objEditor);
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return Notificaciones().contains("Usuario cerró el documento"); }));
    const QStringList llamadas = Llamadas();
    const QString documento = Temporal("Documento.dqn");
    EXPECT_EQ(
        llamadas.mid(0, 8),
        (Conexion() + QStringList{"RevisarDocumento('" + documento + "','Prueba No 5',0:i2,1:i4)",
                                  "MostrarEditor()", "IrAInicioDoc()", "Font='Times New Roman'",
                                  "InsertarTexto('\\r')", "IrAInicioDoc()"}));
    EXPECT_TRUE(
        Contiene(llamadas, {"Alineamiento=2:i2", "TamFont=12:i2", "Italico=0:i2", "Negrita=-1:i2",
                            "Subrayado=0:i2", "InsertarTexto('CÉDULA DE NOTIFICACIÓN\\r\\r\\r')"}));
    EXPECT_TRUE(Contiene(llamadas, {"Alineamiento=1:i2", "Italico=0:i2", "Negrita=-1:i2",
                                    "Subrayado=0:i2", "InsertarTexto('RESOLUCIÓN\\r')"}));
    const QString destino = Temporal("docs2/Encab.dqn");
    EXPECT_EQ(llamadas.mid(llamadas.size() - 6),
              (QStringList{"Italico=0:i2", "Negrita=0:i2", "Subrayado=0:i2", "Alineamiento=3:i2",
                           "GuardarComo('" + destino + "')", "Liberado"}));
    EXPECT_EQ(Notificaciones(), (QStringList{"Guardó: " + destino + " con 2 páginas.",
                                             "Usuario cerró el documento"}));
}

TEST_F(Ventana, ElCierreDeUnDocumentoSoltadoNoSueltaElSiguiente) {
    ventana->cmdCrearDoc->click();
    ventana->cmdCrearDoc->click();
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return Notificaciones() == QStringList{"Usuario cerró el documento"}; }));
    Llamadas();
    ventana->cmdMostrarDoc->click();
    EXPECT_EQ(Llamadas(), QStringList{"MostrarEditor()"});
    EXPECT_TRUE(respuestas.messages().empty());
}

TEST_F(Ventana, UnFolioQueNoEsNumeroDetieneElBoton) {
    const struct {
        const char* folio;
        Boton boton;
    } casos[] = {
        {"cinco", &Principal::cmdElaborarDocumento},
        {"70000", &Principal::cmdElaborarARTF},  // beyond the 16 bits of the member
        {"", &Principal::cmdRevisarDocumento},
        {"5x", &Principal::cmdImprimirDocumento},
    };
    for (const auto& c : casos) {
        ventana->txtFolioInicial->SetText(QString::fromUtf8(c.folio));
        respuestas.answerMessage(forms::vbOK);
        (ventana.get()->*c.boton)->click();
    }
    EXPECT_EQ(respuestas.messageTexts(),
              QStringList(std::size(casos), "El folio inicial debe ser un número entero."));
    EXPECT_FALSE(ServidorCorriendo());
}

TEST_F(Ventana, UnEditorQueTerminaDuranteLaEsperaDaUnErrorClaro) {
    ElaborarConElEditorMatado();
}

TEST_F(Ventana, UnEditorQueYaNoEstaDaUnErrorYSeOlvida) {
    CrearDocumento();
    ::kill(static_cast<pid_t>(Pid()), SIGKILL);
    ASSERT_TRUE(testsupport::waitFor([] { return !ServidorCorriendo(); }));
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdMostrarDoc->click();
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdMostrarDoc->click();
    ASSERT_EQ(respuestas.messageTexts().size(), 2);
    EXPECT_TRUE(
        respuestas.messageTexts()[0].startsWith("No se pudo completar la llamada al QNEditor."));
    EXPECT_EQ(respuestas.messageTexts()[1], "Primero debe crear un documento");
}

TEST_F(Ventana, UnEditorSinRegistrarDaUnError) {
    com::unregisterClass(automation::CLSID_Documento);
    respuestas.answerMessage(forms::vbOK);
    ventana->cmdCrearDoc->click();
    ASSERT_EQ(respuestas.messageTexts().size(), 1);
    EXPECT_TRUE(respuestas.messageTexts()[0].contains("0x80040154"));
    EXPECT_FALSE(ventana->m_objEditor);
}

}  // namespace
