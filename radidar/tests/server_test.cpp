// libradidar.so as its clients reach it: registered as the installation does, created by program
// identifier and by class, called by dispatch identifier and through the method table, unloaded
// when no object of it is alive, and no longer creatable once unregistered.

#include "automation/radidar.h"
#include "com/class_registry.h"
#include "com/creation.h"
#include "com/type_library.h"
#include "oleaut/error.h"
#include "oleaut/regional.h"
#include "registry/registry.h"
#include "testsupport/responder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using oleaut::Variant;

int registrar(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(REGSVR_PATH), args);
    p.waitForFinished(10000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

HRESULT errorDe(const std::function<void()>& llamada) {
    try {
        llamada();
    } catch (const oleaut::AutomationError& e) {
        return e.code();
    }
    return oleaut::S_OK;
}

class Servidor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(registrar({QStringLiteral(RADIDAR_LIBRARY_PATH)}), 0);
        oleaut::setRegionalSettings(oleaut::regionalSettingsFor(QStringLiteral("es_CR.UTF-8")));
    }
    void TearDown() override { oleaut::resetRegionalSettings(); }
};

}  // namespace

TEST_F(Servidor, ElRegistroEscribeLasDosClasesConSuBibliotecaDeTipos) {
    for (const auto& [clsid, progId] :
         {std::pair{automation::CLSID_ToString, "Radidar.ToString"},
          std::pair{automation::CLSID_ToDouble, "Radidar.ToDouble"}}) {
        com::CLSID leido;
        ASSERT_EQ(com::CLSIDFromProgID(QString::fromLatin1(progId), leido), oleaut::S_OK);
        EXPECT_EQ(leido, clsid);
        const auto servidor = registry::RegKey::open(
            registry::Hive::ClassesRoot,
            QStringLiteral("CLSID\\%1\\InprocServer32").arg(com::StringFromGUID(clsid)));
        ASSERT_TRUE(servidor);
        EXPECT_EQ(servidor->queryString(QString()), QStringLiteral(RADIDAR_LIBRARY_PATH));
        EXPECT_EQ(servidor->queryString(QStringLiteral("ThreadingModel")), "Apartment");
    }
    EXPECT_EQ(com::QueryPathOfRegTypeLib(automation::LIBID_Radidar, 2, 0),
              QStringLiteral(RADIDAR_LIBRARY_PATH));
}

TEST_F(Servidor, PorIdentificadorDeProgramaYPorLaTablaDeMetodos) {
    const oleaut::DispatchPtr tardio = com::CreateObject(QStringLiteral("Radidar.ToString"));
    EXPECT_EQ(tardio->Invoke(0x60030000, oleaut::DISPATCH_METHOD, {"1234", "#"}), Variant("1234"));
    EXPECT_EQ(tardio->Invoke(0x60030000, oleaut::DISPATCH_METHOD, {"1234567.89", "#,##0.00"}),
              Variant("1.234.567,89"));

    const auto temprano = com::CoCreateInstance<automation::_ToString>(automation::CLSID_ToString,
                                                                       automation::IID__ToString);
    EXPECT_EQ(temprano->Convertir("1500", "(¢#,##0.00)"), "mil quinientos colones exactos ");

    const auto lector = com::CoCreateInstance<automation::_ToDouble>(automation::CLSID_ToDouble,
                                                                     automation::IID__ToDouble);
    QString strDato = "¢1.234,56";
    EXPECT_EQ(lector->Convertir(strDato), 1234.56);
    EXPECT_EQ(strDato, "¢1.234,56");
    std::vector<Variant> args = {"12,5%"};
    EXPECT_EQ(com::CreateObject("Radidar.ToDouble")
                  ->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, args),
              Variant(12.5));
    EXPECT_EQ(args[0], Variant("12,5%"));
}

TEST_F(Servidor, LosFallosLleganAlClienteYElMontoAvisaPorElServicioDeInteraccion) {
    const oleaut::DispatchPtr objeto = com::CreateObject(QStringLiteral("Radidar.ToString"));
    try {
        objeto->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD, {"hola", "dddd"});
        ADD_FAILURE() << "sin error";
    } catch (const oleaut::AutomationError& e) {
        EXPECT_EQ(e.code(), oleaut::DISP_E_TYPEMISMATCH);
        EXPECT_EQ(e.description(), "No coinciden los tipos.");
    }
    testsupport::ScriptedResponder responder;
    responder.answerMessage(framework::IDOK);
    EXPECT_EQ(objeto->Invoke(automation::DISPID_Convertir, oleaut::DISPATCH_METHOD,
                             {"3000000000", "'Son:' (#)"}),
              Variant("Son: "));
    EXPECT_EQ(responder.messageTexts(), QStringList{"objError.EnviarMensajeError"});
}

TEST_F(Servidor, SeDescargaCuandoNoQuedanObjetosYNoSeCreaTrasDesregistrarse) {
    oleaut::DispatchPtr objeto = com::CreateObject(QStringLiteral("Radidar.ToString"));
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 1);
    objeto.reset();
    com::CoFreeUnusedLibraries();
    EXPECT_EQ(com::loadedLibraryCount(), 0);

    ASSERT_EQ(registrar({QStringLiteral("/u"), QStringLiteral(RADIDAR_LIBRARY_PATH)}), 0);
    EXPECT_EQ(errorDe([] { com::CreateObject(QStringLiteral("Radidar.ToString")); }),
              oleaut::CO_E_CLASSSTRING);
    EXPECT_EQ(errorDe([] { com::CoCreateInstance(automation::CLSID_ToString); }),
              oleaut::REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(com::QueryPathOfRegTypeLib(automation::LIBID_Radidar, 2, 0).isEmpty());
}
