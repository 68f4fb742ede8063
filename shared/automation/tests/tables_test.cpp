// The identifiers clients were built against: a member that moves or changes its name breaks
// every existing client, so the tables are checked against the published list.

#include "automation/editor.h"
#include "automation/radidar.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Dispatch identifier = 1-based position.
const char* const kPublicados[] = {
    "Conexion",
    "TipoEdicion",
    "Alineamiento",
    "TamFont",
    "Font",
    "Italico",
    "Negrita",
    "Subrayado",
    "ActivarNotificacion",
    "RevisarMachote",
    "ImprimirMachote",
    "ElaborarMachote",
    "PonerValorVariable",
    "LimpiarVariables",
    "ObtenerValorVariable",
    "MostrarEditor",
    "ElaborarDocumento",
    "RevisarDocumento",
    "ImprimirDocumento",
    "Variable",
    "IrAInicioDoc",
    "GuardarComo",
    "InsertarTexto",
    "Imprimir",
    "NuevoDocument",
    "GuardarComoHtml",
    "Interlineado",
    "IrAFinLin",
    "IrAInicioLin",
    "GuardarComoRTF",
    "IrAFinDoc",
    "InsertarImagen",
    "InsertarTabla",
    "IrACelda",
    "CerrarDocumento",
    "GuardarComoPDF",
    "InsertarFirmaDigital",
    "RemoverFirmaDigital",
    "Buscar",
    "Reparar",
};

TEST(TablaDocumento, IdentificadoresPublicados) {
    ASSERT_EQ(std::size(kPublicados), std::size(automation::kMiembrosDocumento));
    for (std::size_t i = 0; i < std::size(kPublicados); ++i) {
        const com::MemberInfo& m = automation::kMiembrosDocumento[i];
        EXPECT_EQ(m.id, static_cast<com::DISPID>(i + 1)) << kPublicados[i];
        EXPECT_EQ(m.name, kPublicados[i]) << "id " << m.id;
    }
}

TEST(TablaDocumento, NombresSinDistinguirMayusculas) {
    const com::MemberTable t = automation::kMiembrosDocumento;
    ASSERT_NE(com::findMember(t, QStringLiteral("ponervalorVARIABLE")), nullptr);
    EXPECT_EQ(com::findMember(t, QStringLiteral("ponervalorVARIABLE"))->id, 13);
    EXPECT_EQ(com::findMember(t, QStringLiteral("NoExiste")), nullptr);
}

TEST(TablaRadidar, ConvertirEsElPrimerMetodo) {
    for (com::MemberTable t : {com::MemberTable(automation::kMiembrosToString),
                               com::MemberTable(automation::kMiembrosToDouble)}) {
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].id, 0x60030000);
        EXPECT_EQ(t[0].name, "Convertir");
    }
    EXPECT_EQ(automation::kMiembrosToString[0].paramCount(), 2);
    EXPECT_TRUE(automation::kMiembrosToDouble[0].isByRef(0));
}

}  // namespace

namespace {

// The file generated at build time is the one the executable's start accepts.
TEST(BibliotecaTipos, ElArchivoGeneradoCorrespondeALaTabla) {
    const QString archivo = QDir::temp().filePath(QStringLiteral("qn_tlb_%1.tlb").arg(::getpid()));
    QProcess gen;
    gen.start(QStringLiteral(TLBGEN_PATH), {QStringLiteral("QNEditor"), archivo});
    ASSERT_TRUE(gen.waitForFinished(10000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    EXPECT_EQ(com::RegisterTypeLib(archivo, automation::kBibliotecaQNEditor), oleaut::S_OK);
    EXPECT_EQ(com::RegisterTypeLib(archivo, automation::kBibliotecaRadidar),
              com::TYPE_E_INVDATAREAD);
    QFile::remove(archivo);
}

}  // namespace
