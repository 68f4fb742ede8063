// The client's notifications as the document's saving, printing and closing send them, with
// clients that answer, that lack a method, or that went away.

#include "document/QNEditorDoc.h"

#include "app/ajustes.h"
#include "app/carpetas.h"
#include "oleaut/convert.h"
#include "resources/recursos.h"
#include "testsupport/environment.h"
#include "testsupport/responder.h"
#include "view/QNEditorView.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using oleaut::Variant;

// A client's notification object. Without `conGuardar` it has no AlGuardarDocumento; with
// `caido` every call fails as it does once the client's process is gone.
class CCliente : public oleaut::IDispatch {
public:
    CCliente(bool conGuardar, bool caido) : m_bConGuardar(conGuardar), m_bCaido(caido) {}
    oleaut::DISPID GetIDsOfNames(const QString& nombre) override {
        if (m_bConGuardar && nombre == "AlGuardarDocumento") return 1;
        return nombre == "AlCerrarDocumento" ? 2 : oleaut::DISPID_UNKNOWN;
    }
    Variant Invoke(oleaut::DISPID id, WORD, const std::vector<Variant>& args) override {
        if (m_bCaido) throw oleaut::AutomationError(oleaut::RPC_E_DISCONNECTED);
        if (id == 1)
            llamadas << QStringLiteral("Guardar %1 %2")
                            .arg(QFileInfo(oleaut::toBstr(args.at(0))).fileName())
                            .arg(oleaut::toI4(args.at(1)));
        else
            llamadas << QStringLiteral("Cerrar");
        if (id == 2 && alCerrar) alCerrar();
        return {};
    }
    QStringList llamadas;
    std::function<void()> alCerrar;

private:
    bool m_bConGuardar, m_bCaido;
};

class Notificacion : public ::testing::Test {
protected:
    void SetUp() override {
        RegistrarRecursos();
        doc.m_bAutoDelete = FALSE;
        vista = std::make_unique<CQNEditorView>();
        doc.AddView(vista.get());
        objeto = std::dynamic_pointer_cast<CDocumentoAutomatizacion>(doc.GetObjetoAutomatizacion());
        carpeta = QDir::homePath() + "/";
    }
    void TearDown() override { g_bBitacora = false; }
    static QString Bitacora() {
        return QString::fromUtf8(testsupport::readFile(CCarpetas::RutaBitacora()));
    }

    CQNEditorDoc doc;
    std::unique_ptr<CQNEditorView> vista;
    std::shared_ptr<CDocumentoAutomatizacion> objeto;
    QString carpeta;
};

TEST_F(Notificacion, GuardadosYCierreConCadaClase) {
    struct Caso {
        bool conGuardar, caido;
        QStringList llamadas;
        QStringList lineas;  // in the log
    };
    const Caso casos[] = {
        {true, false, {"Guardar a.dqn 1", "Cerrar"}, {"NotificarEventoAlCerrar: fin"}},
        {false, false, {"Cerrar"}, {"No se encontró rutina AlGuardarDocumento"}},
        {true,
         true,
         {},
         {"NotificarEventoAlGuardar: Falló invocación a m_ptrNotif->Invoke",
          "NotificarEventoAlCerrar: Falló invocación a AlCerrarDocumento"}},
    };
    g_bBitacora = true;
    for (const Caso& c : casos) {
        CQNEditorDoc d;
        d.m_bAutoDelete = FALSE;
        auto v = std::make_unique<CQNEditorView>();
        d.AddView(v.get());
        auto cliente = std::make_shared<CCliente>(c.conGuardar, c.caido);
        std::dynamic_pointer_cast<CDocumentoAutomatizacion>(d.GetObjetoAutomatizacion())
            ->ActivarNotificacion(cliente);
        // Neither a missing method nor a client that went away stops the save or the close.
        EXPECT_TRUE(d.OnSaveDocument(carpeta + "a.dqn"));
        EXPECT_TRUE(d.OnSaveDocument(carpeta + "a.bkqn"));  // the periodic copy tells nobody
        d.OnCloseDocument();
        EXPECT_FALSE(d.m_ptrNotif);
        EXPECT_EQ(cliente->llamadas, c.llamadas);
        for (const QString& linea : c.lineas)
            EXPECT_TRUE(Bitacora().contains(linea)) << linea.toStdString();
        d.RemoveView(v.get());
    }
}

TEST_F(Notificacion, ElClienteLasApagaAntesODesdeSuPropioCierre) {
    auto cliente = std::make_shared<CCliente>(true, false);
    objeto->ActivarNotificacion(cliente);
    objeto->ActivarNotificacion(nullptr);
    EXPECT_TRUE(doc.OnSaveDocument(carpeta + "b.dqn"));
    EXPECT_TRUE(cliente->llamadas.isEmpty());

    objeto->ActivarNotificacion(cliente);
    cliente->alCerrar = [this] { objeto->ActivarNotificacion(nullptr); };
    doc.OnCloseDocument();
    EXPECT_EQ(cliente->llamadas, QStringList{"Cerrar"});
}

TEST_F(Notificacion, ImprimirDocumentoAvisaConLaRutaImpresa) {
    ter::TerInsertText(vista->GetTe(), "Hola", FALSE);
    const QString ruta = carpeta + "impreso.rtf";
    ASSERT_TRUE(doc.OnSaveDocument(ruta));
    auto cliente = std::make_shared<CCliente>(true, false);
    objeto->ActivarNotificacion(cliente);
    testsupport::ScriptedResponder responder;
    responder.answerDialog([](QDialog& d) {
        d.reject();
        return d.result();
    });
    EXPECT_EQ(objeto->ImprimirDocumento(ruta, 1), 0);
    EXPECT_EQ(cliente->llamadas, QStringList{"Guardar impreso.rtf 1"});
    responder.answerMessage(framework::IDOK);  // the opening's own report of the missing file
    EXPECT_EQ(objeto->ImprimirDocumento(carpeta + "no.rtf", 1), 0);
    EXPECT_EQ(cliente->llamadas.size(), 1);
    doc.RemoveView(vista.get());
}

}  // namespace
